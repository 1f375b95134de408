#include "engine/quick/TextBlock.h"
#include "support/GameTest.h"

namespace {

using TextBlockTest = ScreenTest;

qreal HeightOf(const std::string& text, qreal shrink = 1) {
    QFont font("Lato");
    font.setPixelSize(18);
    return TextBlock(Markup::Parse(text), font, shrink, 0).Size().height();
}

TEST_F(TextBlockTest, ALineBreakWithALineHeightPutsTheNextLineThatFarBelow) {
    const qreal line = HeightOf("b");
    EXPECT_EQ(HeightOf("a<line-height=40>\n</line-height>b"), 40 + line);
    EXPECT_EQ(HeightOf("a<line-height=40>\n</line-height>b", 0.5), 20 + HeightOf("b", 0.5));
    // Only the break inside the tag is set apart: the lines around it keep the font's spacing.
    EXPECT_EQ(HeightOf("a\nb<line-height=40>\n</line-height>c"), HeightOf("a\nb") + 40);
    EXPECT_LT(HeightOf("a\nb"), 2 * line + 10);
}

} // namespace
