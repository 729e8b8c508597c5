#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// A date and a time of day, as a calendar and a clock show them.
struct CivilTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

// A moment, exact to 100 ns; by default the earliest one, 0001-01-01T00:00:00Z.
class DateTime {
public:
    static DateTime Now();
    static DateTime FromUtc(const CivilTime& time);
    // Reads ISO 8601: a date, or a date and time with or without fraction and zone (UTC without).
    static std::optional<DateTime> Parse(std::string_view text);

    CivilTime Utc() const;
    CivilTime Local() const;
    std::int64_t UnixMilliseconds() const;
    // "2024-05-01T09:30:00.0000000Z"
    std::string ToIso8601() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};

}  // namespace quor
