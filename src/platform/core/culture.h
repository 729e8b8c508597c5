#pragma once

#include <string>
#include <string_view>

#include "platform/core/date_time.h"

namespace quor {

// How numbers and dates are written for a language.
class Culture {
public:
    // For texts that machines read.
    static const Culture& Invariant();
    // For a tag such as "de-DE" or "en_US.UTF-8". Languages that the app does not speak are invariant.
    static const Culture& Of(std::string_view localeTag);

    // At most 7 significant digits: "3", "0.1", "1.234568E+07", "1E-05", "NaN", "-Infinity".
    std::string General(float number) const;
    // That many decimals, halves away from zero: "1234.5".
    std::string Fixed(double number, int decimals) const;
    // The same with digit groups: "1,234.5".
    std::string Grouped(double number, int decimals) const;

    std::string ShortDate(const CivilTime& time) const;
    std::string LongTime(const CivilTime& time) const;
    std::string DateAndTime(const CivilTime& time) const { return ShortDate(time) + " " + LongTime(time); }

    char decimalSeparator;
    char groupSeparator;
    std::string_view datePattern;  // {0} year, {1} month, {2} day
    bool twelveHours;
};

}  // namespace quor
