/*
 * Checks text formatting, splitting, parsing and hashing, and the conversion of dates to ticks,
 * against tables of inputs and expected results. Refusals matter as much as results: some calls
 * throw, others return nothing.
 */
#include "core/util/Text.h"
#include "core/util/DataError.h"
#include "core/util/Ticks.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Text, NumbersFollowTheirPatterns) {
    struct Case {
        Text::Argument value;
        const char *pattern, *text;
    };
    // A comma before the point divides by a thousand, so 1250 gives 1.25. A value that rounds to
    // zero loses its minus sign. 2.675 lies just below its decimal form in binary and must still
    // round up.
    for (const Case& c : {Case{1234567, "N0", "1,234,567"}, {-999.995, "N2", "-1,000.00"}, {7, "D3", "007"},
             {0, "#0.00", "0.00"}, {2.675, "#0.00", "2.68"}, {1250, "#,.##", "1.25"}, {12'000'000, "#,,.#", "12"},
             {0.5, "##.##", ".5"}, {0, "##.##", ""}, {0.1234f, "0.00%", "12.34%"}, {5, "000", "005"}, {10, "X2", "0A"},
             {-0.001, "N2", "0.00"}, {0.1f, "", "0.1"}, {2.0, "", "2"}, {0.00004, "0.0", "0.0"},
             {INT64_MIN, "N0", "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(Text::FormatNumber(c.value, c.pattern), c.text) << c.pattern;
}

TEST(Text, PlaceholdersThatDoNotFitStayVisible) {
    EXPECT_EQ(Text::Format("{1} {{of}} {0:N0}", 1000, std::string("one")), "one {of} 1,000");
    EXPECT_EQ(Text::Format("{0} {1} {x} } {", 5), "5 {1} {x} } {");
    // The count is the highest index plus one, not the number of placeholders.
    EXPECT_EQ(Text::CountArguments("{2:N0} and {0}"), 3U);
    EXPECT_EQ(Text::CountArguments("{0"), std::nullopt);
}

TEST(Text, ListsAreSplitWithoutTrimming) {
    EXPECT_THAT(Text::SplitToList("a,,b, c"), ElementsAre("a", "b", " c"));
    EXPECT_THAT(Text::SplitToList(""), ElementsAre());
    EXPECT_THAT(Text::Split("a::", ':'), ElementsAre("a", "", ""));
}

TEST(Text, OnlyAWholeNumberInRangeParses) {
    EXPECT_EQ(Text::Parse<int32_t>(" -12 "), -12);
    for (const char* text : {"", "1x", "1.5", "2147483648", "+-1"})
        EXPECT_THROW(Text::Parse<int32_t>(text), DataError) << text;
    EXPECT_EQ(Text::TryParse<double>("nan"), std::nullopt);
}

TEST(Text, ChecksumIsUpperCaseMD5) {
    EXPECT_EQ(Text::GetMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Ticks, DatesConvertBothWays) {
    const Ticks::Date leapDay{2024, 2, 29, 23, 59, 58};
    // That is 730,119 days since the first of January of year 1, at 864,000,000,000 ticks each.
    EXPECT_EQ(Ticks::FromDate({2000, 1, 1}), 630'822'816'000'000'000);
    EXPECT_EQ(Ticks::ToDate(Ticks::FromDate(leapDay)), leapDay);
    EXPECT_EQ(Ticks::ToDayOfWeek(Ticks::FromDate(leapDay)), DayOfWeek::Thursday);
    EXPECT_EQ(Ticks::ToDate(INT64_MAX).Year, 9999);
    // An hour ahead of UTC, so this is still the leap day there, half a second later.
    EXPECT_EQ(Ticks::ParseIso8601("2024-03-01T00:59:58.5+01:00"), Ticks::FromDate(leapDay) + TicksPerSecond / 2);
    for (const char* text : {"2023-02-29", "2024-1-1", "2024-01-01T25:00", "2024-01-01x"})
        EXPECT_EQ(Ticks::ParseIso8601(text), std::nullopt) << text;
}
