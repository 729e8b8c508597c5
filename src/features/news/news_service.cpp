/*
 * Requests the news from a moving date window and keeps the last good reply, sorted by date, with
 * a pause after a success.
 */
#include "features/news/news_service.h"

#include <algorithm>

#include "config/quor_client_handler.h"
#include "model/requests.h"
#include "platform/engine/engine.h"

namespace quor {
namespace {

constexpr double kSecondsBetweenFetches = 10;

}  // namespace

// WindowStart uses now and daysOfValidity, so both must stay declared before earliestNewsDate, as
// members are initialised in order of declaration.
NewsService::NewsService(QuorClientHandler& quorClientHandler, int daysOfValidity, Calendar now)
    : quorClientHandler(quorClientHandler),
      daysOfValidity(daysOfValidity),
      now(std::move(now)),
      earliestNewsDate(WindowStart()) {}

// Counts back on the calendar alone: UTC serves here as a zone without summer time.
CivilTime NewsService::WindowStart() const {
    CivilTime start = now();
    // For 50 days this takes off 1200 hours, far outside a day's range; the trip through DateTime
    // is there to yield a regular date.
    start.hour -= 24 * daysOfValidity;
    return DateTime::FromUtc(start).Utc();
}

Task<> NewsService::GetNews() {
    const FrameTime& clock = Engine::Current().Time();
    // After a success at 100 seconds, the next request can go out from 110 on. A failure leaves
    // lastRequest alone and so causes no pause.
    if (lastRequest && *lastRequest + kSecondsBetweenFetches > clock.time) co_return;

    const ProjectConfig& config = quorClientHandler->ProjectConfig();
    auto response =
        co_await WebserviceUtil(config.host)
            .SendRequest(GetNewsRequest(config.projectId, config.projectAPIKey, earliestNewsDate));
    if (!Succeeded(response)) co_return;
    newsEntries = std::move(response->newsEntries);
    std::ranges::stable_sort(newsEntries, std::greater(), &News::releaseDate);
    earliestNewsDate = WindowStart();
    lastRequest = clock.time;
}

}  // namespace quor
