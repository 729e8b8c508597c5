/*
 * Builds requests without sending them and compares the method, route, header and body that they
 * produce. Line joins method and route into one string, so that a table can hold a whole request
 * per row; the body cases call PostData directly and also look at what it logs.
 */
#include "model/requests.h"

#include <gmock/gmock.h>

#include "model/authoring_requests.h"
#include "model/dev_mode.h"
#include "platform/core/files.h"
#include "platform/core/scope_exit.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace quor {
namespace {

using testing::HasSubstr;

std::string Line(const BaseRequest& request) {
    return request.Method() + " " + request.Route();
}

TEST(Requests, WriteTheirValuesAsTheCmsExpectsThem) {
    // The flag is global and the routes read it while the table below is built, so it is set
    // first. The scope guard clears it again however the test ends.
    DEV_MODE = true;
    const ScopeExit reset([] { DEV_MODE = false; });
    // The strings are compared exactly, down to "True" against "true" and to which routes carry
    // devmode. In a path, ".." becomes %2E%2E and "/" becomes %2F, so that a value cannot change
    // the route's segments; in a query, "&" becomes %26 while "=" stays.
    const std::pair<std::string, const char*> cases[] = {
        {Line(GetContentEntriesRequest("p", "k", true)),
         "GET /contents/contententries?projectid=p&apikey=k&behaviours=true&devmode=true"},
        {Line(GetSpecificContentEntriesRequest("p", "k", {"a", "b"}, true)),
         "GET /contents/contententries/a,b?projectid=p&apikey=k&behaviours=True"},
        {Line(GetContentEntryByTargetIDRequest("p", "", "k", false)),
         "GET /contents/contententries/bytargetid/?projectid=p&apikey=k&behaviours=false&devmode=true"},
        {Line(GetContentEntryByGeoLocation(52.520008f, -0.5f, 100, "p", "k", true)),
         "GET /contents/contententries/inrange/p?apikey=k&latitude=52.52001&longitude=-0.5&range=100"
         "&behaviours=true&devmode=true"},
        {Line(GetBehaviourDefinitionRequest("p", "k", 1.7e12f)),
         "GET /projects/p/behaviourmodules/client?changedSince=1.7E+12&apikey=k"},
        {Line(GetNewsRequest("p", "k", {2024, 5, 1, 9, 30, 0})),
         "GET /news/latest?projectid=p&apikey=k&date=2024-05-01T09:30:00"},
        {Line(GetContentEntryByDatasetMarkerName("..", "a/b?c#d%e \n\xc3\xbc", "k&x=y", true)),
         "GET /contents/contententries/bydatasetmarkername/%2E%2E/a%2Fb%3Fc%23d%25e%20%0A%C3%BC"
         "?apikey=k%26x=y&behaviours=true"},
        {Line(DeleteAssetRequest({._id = "a"}, {._id = "p"}, {})),
         "DELETE /contents/contententries//assetpacks/p/assets/a"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Requests, ABodyIsTaggedAndLoggedWithoutItsPassword) {
    const test::LogCapture log;
    EXPECT_EQ(LoginRequest("a@b", "se\"cret").PostData(),
              R"({"email":"a@b","password":"se\"cret","$type":"LoginRequest"})");
    // The password holds an escaped quote. A mask that ended at the first quote would leave "cret"
    // in the log.
    EXPECT_THAT(log.Entries(),
                testing::ElementsAre(R"(PostData: {"email":"a@b","password":"***","$type":"LoginRequest"})"));
    EXPECT_THAT(CreateAssetPackRequest({.type = AssetPackType::VIDEO}, {}).PostData(),
                HasSubstr(R"("type":"VIDEO")"));
}

TEST(Requests, AnUploadIsAMultipartForm) {
    const test::TempFolder folder;
    WriteFileAtomically(folder / "fox.png", "PIXELS");
    const UploadAssetRequest upload({._id = "pack"}, {}, {._id = "asset"}, folder / "fox.png");
    const std::string type = upload.AdditionalHeaders().at(0).second;
    // The header names the boundary after its first "=". In the body each part begins with "--"
    // and that boundary, and the last line adds another "--".
    const std::string boundary = "--" + type.substr(type.find('=') + 1);
    const std::string part = boundary + "\r\nContent-Disposition: form-data; name=";
    // Ending the expected text with a second part header shows that the value is exactly "pack",
    // with nothing between it and the next part.
    EXPECT_THAT(upload.PostData(), testing::StartsWith(part + "\"assetPackId\"\r\n\r\npack\r\n" + part));
    EXPECT_THAT(upload.PostData(), HasSubstr("\"rawjsonasset\"\r\n\r\n{\"_id\":\"asset\""));
    EXPECT_THAT(
        upload.PostData(),
        testing::EndsWith(part + "\"\"; filename=\"fox.png\"\r\nContent-Type: image/png\r\n\r\nPIXELS\r\n" +
                          boundary + "--\r\n"));
}

}  // namespace
}  // namespace quor
