/*
 * Checks how numbers and dates are written for several cultures and how ISO 8601 text is read into
 * UTC.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/culture.h"
#include "platform/core/date_time.h"

namespace quor {
namespace {

TEST(Culture, WritesNumbers) {
    // Seven significant digits are kept: 1234567 still fits, while 12345678 is rounded and gets an
    // exponent. Small numbers change over between 0.0001 and 0.00001.
    const std::pair<float, const char*> cases[] = {{3, "3"},
                                                   {0.1f, "0.1"},
                                                   {-0.0f, "0"},
                                                   {1234567, "1234567"},
                                                   {12345678, "1.234568E+07"},
                                                   {0.0001f, "0.0001"},
                                                   {0.00001f, "1E-05"},
                                                   {NAN, "NaN"},
                                                   {-INFINITY, "-Infinity"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Culture::Invariant().General(number), text);

    const Culture& german = Culture::Of("de_DE.UTF-8");
    EXPECT_EQ(german.General(-2.5f), "-2,5");
    // The half in .25 is rounded away from zero, to ,3.
    EXPECT_EQ(german.Grouped(-1234567.25, 1), "-1.234.567,3");
    EXPECT_EQ(german.Grouped(-100, 0), "-100");
    // The value rounds to zero and loses its sign.
    EXPECT_EQ(Culture::Of("en-US").Fixed(-0.04, 1), "0.0");
}

TEST(Culture, WritesDates) {
    // Seven minutes past midnight, which the 12-hour clock writes as 12 AM.
    const CivilTime time{2024, 5, 1, 0, 7, 9};
    EXPECT_EQ(Culture::Of("en-US").DateAndTime(time), "5/1/2024 12:07:09 AM");
    EXPECT_EQ(Culture::Of("de").DateAndTime(time), "01.05.2024 00:07:09");
    EXPECT_EQ(Culture::Of("C").DateAndTime(time), "05/01/2024 00:07:09");
}

TEST(DateTime, ReadsIso8601WithOrWithoutFractionAndZone) {
    // Digits beyond the seventh are cut off, not rounded. The zone is subtracted: 00:30 at +02:00
    // is 22:30 on the day before, and 09:30 at -01:30 is 11:00. A time that would fall before year
    // 1 stops at its first moment.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00.0000000Z"},
        {"2024-05-01T09:30:15", "2024-05-01T09:30:15.0000000Z"},
        {"2024-05-01T09:30:15.123456789Z", "2024-05-01T09:30:15.1234567Z"},
        {"2024-01-01T00:30+02:00", "2023-12-31T22:30:00.0000000Z"},
        {"2024-05-01T09:30:15.5-0130", "2024-05-01T11:00:15.5000000Z"},
        {"0001-01-01T00:00:00+01:00", "0001-01-01T00:00:00.0000000Z"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToIso8601(), expected);
    for (const char* text :
         {"", "2023-02-29", "2024-13-01", "2024-05-01T24:00", "2024-05-01T09:30Zx", "1.5.2024"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    EXPECT_EQ(DateTime::Parse("1970-01-01T00:00:01.5Z")->UnixMilliseconds(), 1500);
}

}  // namespace
}  // namespace quor
