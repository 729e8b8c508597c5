/*
 * Converts between civil times, ISO 8601 text and ticks of 100 nanoseconds counted from the start
 * of year 1. Parse takes the text apart from the front with a Scanner, turns the fields into ticks
 * with FromUtc, then adds the fraction and the zone and clamps the sum. Utc and Local share
 * ToCivil and differ only in the C library function they pass to it.
 */
#include "platform/core/date_time.h"

#include <chrono>
#include <ctime>

#include <fmt/core.h>

namespace quor {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kUnixEpochSeconds = 62'135'596'800;
constexpr std::int64_t kYear10000Seconds = 315'537'897'600;

CivilTime ToCivil(std::int64_t ticks, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::time_t seconds = ticks / kTicksPerSecond - kUnixEpochSeconds;
    std::tm parts{};
    convert(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::chrono::year_month_day DateOf(const CivilTime& time) {
    return std::chrono::year(time.year) / time.month / time.day;
}

// Takes pieces off the front of a text.
struct Scanner {
    bool Take(std::string_view oneOf) {
        if (rest.empty() || oneOf.find(rest.front()) == std::string_view::npos) return false;
        rest.remove_prefix(1);
        return true;
    }
    // A failed read may already have taken some digits, so callers give up at once. The fraction
    // loop reads single digits and therefore loses nothing when it ends.
    bool Digits(int count, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (rest.empty() || rest.front() < '0' || rest.front() > '9') return false;
            value = value * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        return true;
    }

    std::string_view rest;
};

// Reads the time of day into `time` and gives the ticks that the fraction and the zone add to it.
std::optional<std::int64_t> ParseTimeOfDay(Scanner& in, CivilTime& time) {
    if (!in.Digits(2, time.hour) || !in.Take(":") || !in.Digits(2, time.minute)) return std::nullopt;
    // Seconds may be left out, but a second colon demands them.
    if (in.Take(":") && !in.Digits(2, time.second)) return std::nullopt;
    // Second 60 admits a leap second, which FromUtc carries over: 23:59:60 becomes midnight of the
    // next day.
    if (time.hour > 23 || time.minute > 59 || time.second > 60) return std::nullopt;

    std::int64_t ticks = 0;
    if (in.Take(".,")) {
        std::int64_t worth = kTicksPerSecond;
        // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 + 500,000 ticks.
        // From the eighth digit on the worth is 0, so further digits are read without effect.
        for (int digit = 0; in.Digits(1, digit);) ticks += digit * (worth /= 10);
    }
    // The sign is turned round because a zone ahead of UTC must be subtracted: 12:00+02:00 is
    // 10:00 UTC. Without a zone the time counts as UTC.
    const int sign = in.Take("+") ? -1 : in.Take("-") ? 1 : 0;
    int hours = 0, minutes = 0;
    if (sign == 0) {
        in.Take("Zz");
    } else {
        if (!in.Digits(2, hours)) return std::nullopt;
        // Accepts "+02", "+0200" and "+02:00", but not "+02:".
        if ((in.Take(":") || !in.rest.empty()) && !in.Digits(2, minutes)) return std::nullopt;
    }
    return ticks + sign * (hours * 60 + minutes) * 60 * kTicksPerSecond;
}

}  // namespace

DateTime DateTime::Now() {
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    DateTime now;
    now.ticks = kUnixEpochSeconds * kTicksPerSecond + sinceEpoch.count() / 100;
    return now;
}

DateTime DateTime::FromUtc(const CivilTime& time) {
    const std::int64_t days = std::chrono::sys_days(DateOf(time)).time_since_epoch().count();
    DateTime moment;
    moment.ticks = (kUnixEpochSeconds + ((days * 24 + time.hour) * 60 + time.minute) * 60 + time.second) *
                   kTicksPerSecond;
    return moment;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in{text};
    CivilTime time;
    // The calendar check comes last and refuses days that do not exist, such as 2023-02-29.
    if (!in.Digits(4, time.year) || !in.Take("-") || !in.Digits(2, time.month) || !in.Take("-") ||
        !in.Digits(2, time.day) || !DateOf(time).ok()) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> extraTicks = in.Take("Tt ") ? ParseTimeOfDay(in, time) : 0;
    if (!extraTicks || !in.rest.empty()) return std::nullopt;

    DateTime moment = FromUtc(time);
    // The zone can push a moment over either end: 0001-01-01T00:00+01:00 would be negative and
    // becomes 0, and the upper limit is the last tick of year 9999.
    moment.ticks = std::max<std::int64_t>(moment.ticks + *extraTicks, 0);
    moment.ticks = std::min(moment.ticks, kYear10000Seconds * kTicksPerSecond - 1);
    return moment;
}

CivilTime DateTime::Utc() const {
    return ToCivil(ticks, gmtime_r);
}

CivilTime DateTime::Local() const {
    return ToCivil(ticks, localtime_r);
}

std::int64_t DateTime::UnixMilliseconds() const {
    // Dividing before the shift to 1970 works on ticks counted from year 1, so earlier moments
    // round down too.
    return ticks / (kTicksPerSecond / 1000) - kUnixEpochSeconds * 1000;
}

std::string DateTime::ToIso8601() const {
    const CivilTime t = Utc();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", t.year, t.month, t.day, t.hour, t.minute,
                       t.second, ticks % kTicksPerSecond);
}

}  // namespace quor
