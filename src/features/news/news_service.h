#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/feature_records.h"
#include "platform/core/task.h"
#include "platform/engine/object.h"

namespace quor {

class QuorClientHandler;

// Fetches the news of the last days. Hold it by shared_ptr.
class NewsService : public std::enable_shared_from_this<NewsService> {
public:
    // Tells the local date and time.
    using Calendar = std::function<CivilTime()>;

    NewsService(
        QuorClientHandler& quorClientHandler, int daysOfValidity,
        Calendar now = [] { return DateTime::Now().Local(); });

    // Does nothing within ten seconds of a success. A failure leaves the held news.
    Task<> GetNews();
    // Newest first.
    const std::vector<News>& NewsEntries() const { return newsEntries; }

private:
    CivilTime WindowStart() const;

    Handle<QuorClientHandler> quorClientHandler;
    int daysOfValidity;
    Calendar now;
    CivilTime earliestNewsDate;
    std::optional<double> lastRequest;  // in game time, which setting the clock does not disturb
    std::vector<News> newsEntries;
};

}  // namespace quor
