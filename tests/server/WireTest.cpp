/*
 * Checks that ParseUntrusted returns either a whole document or nothing, without throwing on
 * malformed text.
 */
#include "net/Wire.h"

#include <gtest/gtest.h>

namespace {

TEST(WireTest, BracesInStringsAreTextAndWhatIsUnfinishedOrTooDeepGivesNothing) {
    const auto parsed = net::ParseUntrusted(R"({"Data": [{"Name": "}{ ]", "Rooms": [{"Id": 1}]}, {"Name": "\"{"}]})");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->at("Data").size(), 2u);
    EXPECT_EQ(parsed->at("Data")[0].at("Name"), "}{ ]");
    EXPECT_EQ(parsed->at("Data")[1].at("Name"), "\"{");

    // Forty nested arrays are too deep, but the same brackets inside a string are mere text and
    // must not count towards the depth.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    EXPECT_TRUE(net::ParseUntrusted("[\"" + std::string(40, '[') + "\"]"));
    for (const std::string& malformed :
         std::vector<std::string>{R"({"Data": [{"Name": "a"})", R"({"Data": [{"Name": "a}]})", R"({"Data": [)",
                                  R"({"Data": []}})", "", deep})
        EXPECT_FALSE(net::ParseUntrusted(malformed)) << malformed;
}

} // namespace
