/*
 * Pins how GameStatics reads text made of fields parted by x and lists parted by z, what it gives
 * for input it cannot use, and that the text it formats reads back the same.
 */
#include "contract/GameStatics.h"

#include <gtest/gtest.h>

namespace {

TEST(GameStaticsTest, AFieldThatIsMissingIsNoNumberOrIsOutOfRangeGivesTheDefault) {
    const struct {
        const char* Entry;
        int Index;
        int Expected;
    } cases[] = {{"12x3", 1, 3},   {"12x +2 ", 1, 2},      {"", 0, -7},    {"12x7", 1, -7},
                 {"12x-1", 1, -7}, {"12xab", 1, -7},       {"12x", 1, -7}, {"12", 1, -7},
                 {"1", -1, -7},    {"99999999999", 0, -7}, {"0x1", 0, 0}};
    for (const auto& [entry, index, expected] : cases) {
        // The bounds 0 and 3 are both accepted, so 3 passes while 7 and -1 give -7; the text 0x1
        // is a field holding 0, not a hexadecimal number.
        EXPECT_EQ(GameStatics::ParseDataString(entry, index, 0, 3, -7), expected) << entry;
    }
    EXPECT_EQ(GameStatics::ParseDataString("12x3", 0, 0, 2147483647, 0), 12);
}

TEST(GameStaticsTest, ListsSkipWhatIsEmptyIsNoNumberOrIsMinusOne) {
    for (const char* list : {"4z9z", "4zz9z", "4zqz9z", "4z-1z9z", "4z9"}) {
        EXPECT_EQ(GameStatics::ParseDataString(list), (std::vector{4, 9})) << list;
    }
    EXPECT_EQ(GameStatics::ParseDataString("0z"), (std::vector{0}));
    EXPECT_TRUE(GameStatics::ParseDataString("").empty());
}

TEST(GameStaticsTest, WhatIsWrittenReadsBackAndAnUnfinishedEntryIsDropped) {
    const std::string record = GameStatics::FormatEntry({12, 3}) + GameStatics::FormatEntry({5});
    // Unlike a list, where the 9 of 4z9 counts, an entry left open as 9x is not handed on.
    EXPECT_EQ(GameStatics::SplitEntries(record + "9x"), (std::vector<std::string>{"12x3", "5"}));
    EXPECT_EQ(GameStatics::ParseIds(GameStatics::FormatIds({3, 7})), (std::vector{3, 7}));
}

} // namespace
