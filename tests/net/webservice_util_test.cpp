/*
 * Sends requests through WebserviceUtil to a test CMS whose answers each case replaces, breaks or
 * restores. The cases show when a result comes from the network, from the file copy of an earlier
 * GET, from the error envelope, or not at all. Send waits for one request, and Legal and Imprint
 * build on it; the CMS's list of requests and the captured log show what went out and what was
 * written.
 */
#include "net/webservice_util.h"

#include <filesystem>

#include "model/authoring_requests.h"
#include "model/requests.h"
#include "support/cms/cms_test.h"
#include "util/md5_tools.h"

namespace quor {
namespace {

class WebserviceTest : public test::CmsTest {
protected:
    WebserviceTest() { cms.Put("legal.json", R"([{"imprint": "first"}])"); }

    template <class Request>
    auto Send(const Request& request) {
        return Await(web.SendRequest(request));
    }
    std::optional<GetLegalResponse> Legal() { return Send(legal); }
    std::string Imprint() { return Legal().value().legalNotes.value().at(0).imprint; }

    WebserviceUtil web{cms.Url()};
    const std::string apiKey = cms.Config().projectAPIKey;
    // Members are initialised in the order of their declaration, so apiKey has to stand before
    // this request, which reads it.
    const GetLegalRequest legal{cms.Config().projectId, apiKey};
};

TEST_F(WebserviceTest, AFailedGetIsAnsweredFromTheLastGoodAnswer) {
    EXPECT_EQ(Imprint(), "first");
    EXPECT_EQ(cms.Requests().at(0).contentType, "application/json");
    EXPECT_EQ(cms.Requests().at(0).authorization, "");
    // A copy is named by the MD5 hash of the whole URL, query included.
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "cachedRequests/" +
                                        MD5Tools::CalculateMD5Hash(cms.Url() + legal.Route())));
    cms.Put("legal.json", R"([{"imprint": "second"}])");
    EXPECT_EQ(Imprint(), "second");

    // A page that is not JSON gives no result and leaves the copy alone, as the "second" after the
    // next failure shows.
    cms.Answer("/legal", "<html>Please log in to this hotspot</html>");
    EXPECT_FALSE(Legal());
    cms.Fail("/legal");
    EXPECT_EQ(Imprint(), "second");
    cms.Cut("/legal");
    EXPECT_EQ(Imprint(), "second");
    cms.Heal();
    device.network = NetworkReachability::NotReachable;
    const std::size_t sent = cms.Requests().size();
    EXPECT_EQ(Imprint(), "second");
    // Without a network the request is not even tried.
    EXPECT_EQ(cms.Requests().size(), sent);
    // The three loads are those after Fail, after Cut and without a network. The key in the URL is
    // masked.
    EXPECT_EQ(log.Count("Loading request from file cache: <color=white>" + cms.Url() +
                        "/projects/empty-project/legal?apikey=***</color>"),
              3);
}

TEST_F(WebserviceTest, ARefusalWithASuccessStatusReplacesTheCopy) {
    Legal();
    cms.Answer("/legal", R"({"success": false, "error": "closed"})");
    Legal();
    cms.Fail("/legal");
    // "closed" can only come from the copy now, so the refusal has overwritten the imprint stored
    // by the first call.
    EXPECT_EQ(Legal().value().error, "closed");
}

TEST_F(WebserviceTest, WithoutACopyAFailureGivesTheEnvelopeOrNothing) {
    cms.Fail("/legal", 503);
    EXPECT_EQ(Legal().value().error, "Failing on purpose");
    // The status outweighs the body: a claimed success under a 500 comes out as false.
    cms.Answer("/legal", R"({"success": true})", 500);
    EXPECT_FALSE(Legal().value().success);
    cms.Answer("/", "Bad Gateway", 502);
    EXPECT_FALSE(Legal());
    // Where the GET gives nothing for an unreadable body, this request gives an envelope that
    // names the status.
    EXPECT_EQ(Send(DeleteMarkerRequest("m")).value().error, "HTTP status 502");
}

TEST_F(WebserviceTest, OnlyAPostHasABodyAndNeitherItNorATokensAnswerIsCached) {
    cms.Answer("/", R"({"success": true})");
    EXPECT_TRUE(Succeeded(Send(CreateProjectRequest({.name = "n"}))));
    EXPECT_TRUE(Succeeded(Send(UpdateProjectRequest({.name = "n"}))));
    web.SetAuthenticationData("token", "refresh");
    EXPECT_TRUE(Succeeded(Send(GetProjectsRequest())));
    const auto seen = cms.Requests();
    EXPECT_THAT(seen.at(0).body, testing::StartsWith(R"({"name":"n")"));
    // The update got the same data as the create, yet sends no body.
    EXPECT_EQ(seen.at(1).body, "");
    EXPECT_EQ(seen.at(2).authorization, "Bearer token");
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "cachedRequests"));
}

TEST_F(WebserviceTest, AFailedPostIsNeverAnsweredFromTheCopyOfAGet) {
    cms.Answer("/projects", R"({"success": true, "project": {"name": "cached"}})");
    EXPECT_TRUE(Succeeded(Send(GetProjectsRequest())));
    // The POST goes to the same URL and would thus find this copy by its hash. Without the copy
    // the test would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(dataFolder / "cachedRequests/" +
                                        MD5Tools::CalculateMD5Hash(cms.Url() + "/projects")));
    cms.Fail("/projects");
    const auto created = Send(CreateProjectRequest({.name = "n"}));
    EXPECT_FALSE(created.value().project);
    EXPECT_EQ(created->error, "Failing on purpose");
}

TEST_F(WebserviceTest, NoLogLineHoldsASecretEvenWhenTheServerQuotesIt) {
    cms.Answer("/legal", "Cannot GET " + legal.Route(), 404);
    cms.Answer("/users/login", R"({"error": "hunter2 is wrong"})", 401);
    cms.Answer("/markers", R"({"error": "t0ken has expired"})", 401);
    Legal();
    Send(LoginRequest("a@b", "hunter2"));
    web.SetAuthenticationData("t0ken", "");
    Send(GetMarkerRequest("m"));
    Await(WebserviceUtil("http://[bad").SendRequest(legal));
    // One failure each for the legal notes, the log-in, the marker and the malformed address,
    // whose request also carries the key.
    EXPECT_EQ(log.Count("<color=red> failed : </color>"), 4);
    for (const std::string& secret : {apiKey, std::string("hunter2"), std::string("t0ken")})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

}  // namespace
}  // namespace quor
