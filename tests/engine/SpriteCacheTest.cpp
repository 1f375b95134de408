#include "engine/quick/SpriteCache.h"
#include "support/GameTest.h"

namespace {

using SpriteCacheTest = ScreenTest;

TEST_F(SpriteCacheTest, KeepsDrawnSpritesForReuseWithinItsBound) {
    const QImage first = RenderSprite({"ui/rays", {300, 300}});
    ASSERT_FALSE(first.isNull());
    const qsizetype kept = KeptSpriteBytes();
    EXPECT_GE(kept, first.sizeInBytes());
    EXPECT_EQ(RenderSprite({"ui/rays", {300, 300}}), first);
    EXPECT_EQ(KeptSpriteBytes(), kept) << "the same sprite, asked for again, is not kept twice";

    // Each of these takes 4 MiB, so together they overflow the bound, as a long run of the game would.
    for (int size = 1024; size < 1032; ++size) {
        ASSERT_FALSE(RenderSprite({"ui/rays", {size, size}}).isNull());
        EXPECT_LE(KeptSpriteBytes(), kKeptSpriteBytes);
    }
    EXPECT_GT(KeptSpriteBytes(), kKeptSpriteBytes / 2) << "the newest are kept";
}

} // namespace
