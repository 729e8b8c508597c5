/*
 * Sends requests through a CurlHttpClient to DemoCms servers, then checks the response and what
 * the servers recorded. A test first sets up a route that answers, redirects, stalls or breaks
 * off, then sends, and afterwards reads Requests() to see what really arrived. Failed transfers
 * come back as a response with an error text, whereas an output path that cannot be created
 * throws.
 */
#include "backends/http/curl_http_client.h"

#include <filesystem>

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "support/cms/cms_test.h"

namespace quor {
namespace {

class CurlHttpClientTest : protected test::WithCms, public test::EngineTest {
protected:
    CurlHttpClientTest() : WithCms("") { cms.Answer("/text", "0123456789"); }

    HttpResponse Send(HttpRequest request) { return Await(http.Send(std::move(request))); }
    // A route that the CMS itself answers, as Cut and Stall need.
    std::string ListUrl() const {
        return cms.Url() + "/projects/empty-project/legal?apikey=empty-project-key";
    }

    DemoCms otherHost;
    // As the last member it is destroyed first, before otherHost and the base classes.
    CurlHttpClient http;
};

TEST_F(CurlHttpClientTest, SendsMethodsAndBodiesOverOneConnection) {
    const std::string url = cms.Url() + "/text";
    EXPECT_EQ(Send({.url = url}).body, "0123456789");
    EXPECT_FALSE(Send({.url = url,
                       .method = "POST",
                       .headers = {{"Content-Type", "a/b"}},
                       .body = std::string("a\0b", 3)})
                     .Failed());
    EXPECT_FALSE(Send({.url = url, .method = "PUT"}).Failed());
    EXPECT_FALSE(Send({.url = url, .method = "DELETE"}).Failed());
    const auto seen = cms.Requests();
    ASSERT_EQ(seen.size(), 4u);
    // The explicit lengths keep the zero byte in the body: 4 characters of POST, 3 of a/b and 3 of
    // body make 10.
    EXPECT_EQ(seen[1].method + seen[1].contentType + seen[1].body, std::string("POSTa/ba\0b", 10));
    EXPECT_EQ(seen[2].method + seen[3].method, "PUTDELETE");

    // The server closes a connection that is idle for a second, which a busy machine may cause.
    RunUntil([&] {
        // Two requests in a row from the same client port shared one connection. Four requests are
        // already recorded, so size() - 2 is a valid index.
        Send({.url = url});
        const auto all = cms.Requests();
        return all.back().clientPort == all[all.size() - 2].clientPort;
    });
}

TEST_F(CurlHttpClientTest, TheTokenFollowsARedirectOnlyWithinItsHost) {
    cms.Redirect("/away", otherHost.Url() + "/there");
    cms.Redirect("/near", cms.Url() + "/text");
    for (const char* path : {"/away", "/near"})
        Send({.url = cms.Url() + path, .headers = {{"Authorization", "Bearer t"}}});
    // at(0) throws if the redirect was not followed, so a request that never arrived cannot pass
    // as one without a token.
    EXPECT_EQ(otherHost.Requests().at(0).authorization, "");
    EXPECT_EQ(cms.Requests("/text").at(0).authorization, "Bearer t");
}

TEST_F(CurlHttpClientTest, RefusesWhatIsNotPlainHttp) {
    WriteFileAtomically(dataFolder / "secret", "x");
    cms.Redirect("/file", "file://" + dataFolder / "secret");
    cms.Redirect("/loop", cms.Url() + "/loop");
    for (const std::string& url : {"file://" + dataFolder / "secret", cms.Url().substr(7) + "/text",
                                   cms.Url() + "/file", cms.Url() + "/loop"})
        EXPECT_TRUE(Send({.url = url}).Failed()) << url;
    // Sent as it is, the line break would end the header and start a second one.
    EXPECT_TRUE(Send({.url = cms.Url() + "/text", .headers = {{"Authorization", "a\r\nEvil: b"}}}).Failed());
    EXPECT_TRUE(cms.Requests("/text").empty());
}

TEST_F(CurlHttpClientTest, AStallAndAnOversizedAnswerEndAsFailures) {
    // The default limits are replaced per client here: one second without progress, and 5 bytes
    // for a body that has 10. The expected texts are libcurl's own.
    CurlHttpClient impatient({.stall = std::chrono::seconds(1)});
    cms.Stall("/legal");
    EXPECT_EQ(Await(impatient.Send({.url = ListUrl()})).error, "Timeout was reached");
    CurlHttpClient small({.bodyBytes = 5});
    EXPECT_EQ(Await(small.Send({.url = cms.Url() + "/text"})).error, "Maximum file size exceeded");
}

TEST_F(CurlHttpClientTest, AnOutputFileIsThereOnlyAfterASuccess) {
    const std::string file = dataFolder / "out";
    cms.Cut("/legal");
    for (const std::string& url : {ListUrl(), cms.Url() + "/missing"}) {
        EXPECT_TRUE(Send({.url = url, .outputFile = file}).Failed());
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // The content goes to the file instead of the body.
    EXPECT_EQ(Send({.url = cms.Url() + "/text", .outputFile = file}).body, "");
    EXPECT_EQ(ReadFile(file), "0123456789");
    EXPECT_THROW(Send({.url = cms.Url() + "/text", .outputFile = dataFolder / "no/folder"}), Error);
}

TEST_F(CurlHttpClientTest, CancellingStopsATransferAndRemovesItsFile) {
    const std::string file = dataFolder / "out";
    cms.Stall("/legal");
    auto transfer = http.Send({.url = ListUrl(), .outputFile = file});
    // Waiting for the file proves that the transfer is under way. Without this, the last check
    // could pass because the file had not been created yet.
    RunUntil([&] { return std::filesystem::exists(file); });
    transfer.Cancel();
    RunUntil([&] { return !std::filesystem::exists(file); });
}

}  // namespace
}  // namespace quor
