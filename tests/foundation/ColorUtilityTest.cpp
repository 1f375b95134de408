/*
 * Checks how colours are turned into text and back, and how their alpha is changed. Alpha
 * arithmetic is left unbounded on the colour itself and is brought into range when the colour is
 * written for a view, with alpha as the leading pair of digits.
 */
#include "foundation/text/ColorUtility.h"
#include "foundation/text/GameColors.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorUtilityTest, OnlyPureBlueAndGreenHaveCodesOfTheirOwn) {
    // All four components count: blue at half alpha falls back to white, just as red does.
    EXPECT_EQ(ColorUtility::GetColorHexCode({0, 0, 1, 1}), "#009ACD");
    EXPECT_EQ(ColorUtility::GetColorHexCode({0, 1, 0, 1}), "#00b100");
    EXPECT_EQ(ColorUtility::GetColorHexCode({0, 0, 1, 0.5f}), "#FFFFFF");
    EXPECT_EQ(ColorUtility::GetColorHexCode({1, 0, 0, 1}), "#FFFFFF");
}

TEST(ColorUtilityTest, AlphaMovesWithoutBounds) {
    const Color grey{0.5f, 0.5f, 0.5f, 0.2f};
    // 0.2 less 0.5 stays at -0.3, and 0.2 plus 1 stays at 1.2.
    EXPECT_FLOAT_EQ(ColorUtility::DecreaseAlpha(grey, 0.5f).A, -0.3f);
    EXPECT_FLOAT_EQ(ColorUtility::IncreaseAlpha(grey, 1).A, 1.2f);
    EXPECT_EQ(ColorUtility::SetAlpha(grey, 0.7f), (Color{0.5f, 0.5f, 0.5f, 0.7f}));
    // A view is given an alpha that it can take.
    EXPECT_EQ(ColorUtility::ToViewColor(ColorUtility::DecreaseAlpha(grey, 0.5f)), "#00808080");
    // An alpha of 1.2 is cut to 1, and a fully opaque colour is written without its alpha digits.
    EXPECT_EQ(ColorUtility::ToViewColor(ColorUtility::IncreaseAlpha(grey, 1)), "#808080");
}

TEST(ColorUtilityTest, TheMeaningfulColoursKeepTheirAlphas) {
    const struct {
        const char* Color;
        float Alpha;
    } cases[] = {{GameColors::COLOR_POSITIVE, 0},
                 {GameColors::COLOR_NEGATIVE, 100.0f / 255},
                 {GameColors::ORB_NOT_CRAFTED, 150.0f / 255},
                 {GameColors::HOSTILE_COLOR, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Color);
        const std::optional<Color> parsed = ColorUtility::Parse(c.Color);
        // Stops the test here if parsing fails, since the lines below read the optional's value.
        ASSERT_TRUE(parsed);
        EXPECT_FLOAT_EQ(parsed->A, c.Alpha);
        EXPECT_EQ(ColorUtility::ToViewColor(*parsed), c.Color);
    }
    EXPECT_EQ(ColorUtility::Parse(GameColors::COLOR_POSITIVE), (Color{110.0f / 255, 212.0f / 255, 109.0f / 255, 0}));
    // Five digits, letters that are not hexadecimal, no hash sign, seven digits and an empty text.
    for (const char* text : {"#12345", "#zz0000", "6ed46d", "#6ed46d0", ""})
        EXPECT_FALSE(ColorUtility::Parse(text)) << text;
}

} // namespace
