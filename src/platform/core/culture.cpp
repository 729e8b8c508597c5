/*
 * Writes numbers and dates by one of four constant cultures, which Of picks from a locale tag.
 * Numbers are first formatted with a point, which is then replaced by the culture's separator.
 * Grouped builds on the text of Fixed and inserts the group separators afterwards.
 */
#include "platform/core/culture.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/text.h"

namespace quor {
namespace {

constexpr Culture kInvariant{'.', ',', "{1:02}/{2:02}/{0:04}", false};
constexpr Culture kAmerican{'.', ',', "{1}/{2}/{0:04}", true};
constexpr Culture kBritish{'.', ',', "{2:02}/{1:02}/{0:04}", false};
constexpr Culture kGerman{',', '.', "{2:02}.{1:02}.{0:04}", false};

std::string NonFiniteText(double number) {
    return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
}

std::string WithSeparator(std::string text, char decimalSeparator) {
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

}  // namespace

const Culture& Culture::Invariant() {
    return kInvariant;
}

const Culture& Culture::Of(std::string_view localeTag) {
    // Drops the encoding and unifies the spelling, so "en_US.UTF-8" becomes "en-us". Without a
    // point the whole tag is kept.
    const std::string tag = ReplaceAll(ToLower(localeTag.substr(0, localeTag.find('.'))), "_", "-");
    if (tag == "en" || tag == "en-us") return kAmerican;
    // Must follow the test for "en-us", which has this prefix too; "en-au" ends up here.
    if (tag.starts_with("en-")) return kBritish;
    if (tag == "de" || tag.starts_with("de-")) return kGerman;
    return kInvariant;
}

std::string Culture::General(float number) const {
    if (!std::isfinite(number)) return NonFiniteText(number);
    // Catches negative zero as well, which would otherwise come out as "-0".
    if (number == 0) return "0";
    return WithSeparator(fmt::format("{:.7G}", double(number)), decimalSeparator);
}

std::string Culture::Fixed(double number, int decimals) const {
    if (!std::isfinite(number)) return NonFiniteText(number);
    const double scale = std::pow(10.0, decimals);
    // Rounds halves away from zero before formatting, which alone would write 0.125 with two
    // decimals as "0.12" instead of "0.13".
    const double rounded = std::abs(number) < 1e15 ? std::round(number * scale) / scale : number;
    // Comparing with 0 drops the sign of a negative zero, so -0.001 with two decimals gives
    // "0.00".
    return WithSeparator(fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded, decimals), decimalSeparator);
}

std::string Culture::Grouped(double number, int decimals) const {
    std::string text = Fixed(number, decimals);
    if (!std::isfinite(number)) return text;
    const std::size_t firstDigit = text.front() == '-' ? 1 : 0;
    // Walks left from the decimal separator, or from the end if there is none: "1234567.5" is
    // split before 567, then before 234. The minus sign does not count as a digit, so "-123" stays
    // whole.
    for (std::size_t end = std::min(text.find(decimalSeparator), text.size()); end > firstDigit + 3;) {
        text.insert(end -= 3, 1, groupSeparator);
    }
    return text;
}

std::string Culture::ShortDate(const CivilTime& time) const {
    return fmt::format(fmt::runtime(datePattern), time.year, time.month, time.day);
}

std::string Culture::LongTime(const CivilTime& time) const {
    if (!twelveHours) return fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
    // Maps hours 0 and 12 to 12, and 13 to (13 + 11) % 12 + 1 = 1.
    return fmt::format("{}:{:02}:{:02} {}", (time.hour + 11) % 12 + 1, time.minute, time.second,
                       time.hour < 12 ? "AM" : "PM");
}

}  // namespace quor
