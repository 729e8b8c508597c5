/*
 * Plays a location service from a setting text. Configure turns the text into a condition, and
 * Status combines that with whether the service was started. Configure and Start both end in
 * Report, since either may be the step that gets the service running.
 */
#include "backends/sensors/configured_location_service.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "platform/core/errors.h"

namespace quor {
namespace {

// Skips leading blanks, which from_chars would refuse, so "48.1, 11.5" is accepted.
std::optional<float> ParseDegrees(std::string_view text, float limit) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    float degrees = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), degrees);
    // The number must fill the text, so "48.1x" gives nothing; the negated comparison also turns
    // down NaN.
    if (error != std::errc() || end != text.end() || !(std::abs(degrees) <= limit)) return std::nullopt;
    return degrees;
}

LocationInfo ParsePosition(std::string_view text) {
    if (const std::size_t comma = text.find(','); comma != std::string_view::npos) {
        const auto latitude = ParseDegrees(text.substr(0, comma), 90);
        const auto longitude = ParseDegrees(text.substr(comma + 1), 180);
        if (latitude && longitude) return {*latitude, *longitude};
    }
    throw Error(fmt::format("'{}' is no location: use LAT,LON, off, denied, searching or failing", text));
}

}  // namespace

void ConfiguredLocationService::Configure(std::string_view setting) {
    if (setting.empty() || setting == "off") {
        condition = Condition::Off;
    } else if (setting == "denied") {
        condition = Condition::Denied;
    } else if (setting == "searching") {
        condition = Condition::Searching;
    } else if (setting == "failing") {
        condition = Condition::Failing;
    } else {
        // Parsed before the condition changes: if it throws, the old setting stays whole.
        position = ParsePosition(setting);
        condition = Condition::Located;
    }
    Report();
}

bool ConfiguredLocationService::IsEnabledByUser() const {
    return condition != Condition::Off && condition != Condition::Denied;
}

void ConfiguredLocationService::Start(float, float) {
    started = true;
    Report();
}

LocationServiceStatus ConfiguredLocationService::Status() const {
    if (!started) return LocationServiceStatus::Stopped;
    if (condition == Condition::Located) return LocationServiceStatus::Running;
    if (condition == Condition::Searching) return LocationServiceStatus::Initializing;
    return LocationServiceStatus::Failed;
}

void ConfiguredLocationService::Report() {
    // Otherwise the last reported position stays, even after a stop or a failure.
    if (Status() == LocationServiceStatus::Running) reported = position;
}

}  // namespace quor
