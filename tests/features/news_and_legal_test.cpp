/*
 * Checks how the news and legal services behave when the CMS answers, fails or sends nothing
 * useful. Both ask through a real client against the demo CMS, whose recorded requests and
 * replaced answers show when a service asks and what it falls back to.
 */
#include <filesystem>

#include "features/legal/legal_service.h"
#include "features/news/news_service.h"
#include "support/cms/cms_test.h"

namespace quor::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;

using NewsServiceTest = CmsTest;
using LegalServiceTest = CmsTest;

TEST_F(NewsServiceTest, SortsTheNewsAndAsksAgainOnlyTenSecondsAfterASuccess) {
    CivilTime now{2024, 3, 31, 12, 0, 0};
    // The service reads the date through this callback, while RunFor() moves the engine's time;
    // the ten-second pause follows the latter.
    const auto service = std::make_shared<NewsService>(*client, 50, [&] { return now; });
    cms.Fail("/news");
    Await(service->GetNews());
    cms.Answer("/news", R"({"success":true,"newsEntries":[
        {"title":"3rd","releaseDate":"2024-03-03"}, {"title":"1st","releaseDate":"2024-03-01"},
        {"title":"5th","releaseDate":"2024-03-05"}, {"title":"3rd again","releaseDate":"2024-03-03"}]})");
    now.minute = 1;
    // Asked right after a failure, without any wait, because only a success starts the pause.
    Await(service->GetNews());
    const auto titled = [](const char* title) { return Field(&News::title, title); };
    EXPECT_THAT(service->NewsEntries(),
                ElementsAre(titled("5th"), titled("3rd"), titled("3rd again"), titled("1st")));

    cms.Fail("/news");
    now.minute = 2;
    RunFor(5);
    // Five seconds after the success no request goes out; the six more below make eleven, and one
    // does.
    Await(service->GetNews());
    RunFor(6);
    Await(service->GetNews());
    const auto since = [](const char* date) { return Field(&demo_cms::Request::target, EndsWith(date)); };
    // 50 days before 31 March 2024 is 10 February. The second request, made at 12:01, still asks
    // from 12:00 because the first failed; its success moves the third on to 12:01.
    EXPECT_THAT(cms.Requests("/news"), ElementsAre(since("2024-02-10T12:00:00"), since("2024-02-10T12:00:00"),
                                                   since("2024-02-10T12:01:00")));
    EXPECT_EQ(service->NewsEntries().size(), 4u);
}

TEST_F(LegalServiceTest, FallsBackFirstToTheAppsTextsAndThenToTheStoredNotes) {
    cms.Put("legal.json", R"([{"language":"EN","imprint":"Ours"},{"language":"DE","imprint":"Unser"}])");
    auto service = std::make_shared<LegalService>(*client);
    EXPECT_EQ(Await(service->CheckLegalNote("DE"))->imprint, "Unser");
    // A language without a note gets the English one.
    EXPECT_EQ(Await(service->CheckLegalNote("FR"))->imprint, "Ours");

    cms.Fail("/legal");
    // Without the cached answers and with a new service, neither the client nor memory can supply
    // the notes.
    std::filesystem::remove_all(dataFolder / "cachedRequests");
    service = std::make_shared<LegalService>(*client);
    EXPECT_THAT(Await(service->CheckLegalNote("DE"))->imprint, testing::HasSubstr("not published"));
    // The app's own text comes only first; the second call finds the note stored by the earlier
    // service.
    EXPECT_EQ(Await(service->CheckLegalNote("DE"))->imprint, "Unser");

    cms.Answer("/legal", R"({"success":true})");
    // A successful answer without notes gives an empty result and no fallback.
    EXPECT_FALSE(Await(service->CheckLegalNote("DE")));
}

}  // namespace
}  // namespace quor::test
