/*
 * Checks the store of drawn sprites: what it keeps and how much memory that takes, and how sprites
 * are drawn on workers. A sprite can be rendered at once, waited for with a callback, drawn ahead
 * of the frames, or drawn for later with nobody waiting. Results of background work reach their
 * receivers through Qt's queue, so these tests pump it until the counters fall to zero.
 * DrawSpritesInBackground sets a mode that outlives the call, so each test that sets it ends by
 * passing nullopt.
 */
#include "engine/quick/SpriteCache.h"
#include "support/GameTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <malloc.h>

namespace {

using SpriteCacheTest = ScreenTest;

// Adds up the bytes in use inside malloc's arenas and those in blocks mapped on their own. Large
// image buffers may be of either kind, so one figure alone could miss them.
size_t LiveHeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST_F(SpriteCacheTest, KeepsDrawnSpritesForReuseWithinItsBound) {
    const QImage first = RenderSprite({"ui/rays", {300, 300}});
    ASSERT_FALSE(first.isNull());
    const qsizetype kept = KeptSpriteBytes();
    // The store may hold other sprites already, so this is a lower bound and the later checks
    // compare with `kept`.
    EXPECT_GE(kept, first.sizeInBytes());
    EXPECT_EQ(RenderSprite({"ui/rays", {300, 300}}), first);
    EXPECT_EQ(KeptSpriteBytes(), kept) << "the same sprite, asked for again, is not kept twice";

    // Each of these takes 4 MiB, so together they overflow the bound, as a long run of the game would.
    for (int size = 1024; size < 1032; ++size) {
        ASSERT_FALSE(RenderSprite({"ui/rays", {size, size}}).isNull());
        // The bound is checked after each sprite, since it must hold at all times and not just
        // once the run is over.
        EXPECT_LE(KeptSpriteBytes(), kKeptSpriteBytes);
    }
    EXPECT_GT(KeptSpriteBytes(), kKeptSpriteBytes / 2) << "the newest are kept";
}

TEST_F(SpriteCacheTest, AKeptSpriteTakesLittleMoreThanItsPixels) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator is not the one whose figures are read";
#endif
    // Its gear is drawn with many outlines, whose working buffers used to stay with the image: seven times its pixels.
    const std::string gear = "glyph/cog:bone";
    // One drawing before the measurement keeps what is set up on first use out of the difference.
    RenderSprite({gear.c_str(), {30, 30}});
    const qsizetype keptBefore = KeptSpriteBytes();
    const size_t heapBefore = LiveHeapBytes();
    // Each size is a sprite of its own, so all twenty are drawn and kept, and the growth of the
    // heap can be set against the growth in kept pixels.
    for (int size = 40; size < 60; ++size)
        ASSERT_FALSE(RenderSprite({gear.c_str(), {size, size}}).isNull());
    const auto pixels = static_cast<size_t>(KeptSpriteBytes() - keptBefore);
    EXPECT_GT(pixels, 0);
    EXPECT_LT(LiveHeapBytes() - heapBefore, 2 * pixels);
}

/// Runs Qt's queue until `isDone`, as the frames of the game on screen would, or for at most five seconds.
template <typename Condition>
bool PumpUntil(const Condition& isDone) {
    QElapsedTimer clock;
    clock.start();
    while (!isDone() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The condition is asked once more, so a timeout gives false and success in the last round
    // still counts.
    return isDone();
}

TEST_F(SpriteCacheTest, ASpriteDrawnInBackgroundComesBackOnTheMainThreadOnceForAllWhoWait) {
    const SpriteRequest request{"ui/rays", {212, 212}};
    // The lookup has three outcomes: no value for a sprite not yet drawn, a null image for one
    // that can't be drawn, and the picture itself.
    ASSERT_FALSE(FindKeptSprite(request)) << "not drawn yet";
    EXPECT_TRUE(FindKeptSprite({"ui/no-such-drawing", {10, 10}})->isNull()) << "what can't be drawn is known at once";

    QObject first;
    std::vector<QImage> delivered;
    const auto onMainThread = [&](const QImage& image) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        delivered.push_back(image);
    };
    // Asking twice with the same receiver must give two deliveries, even though the sprite is the
    // same.
    RenderSpriteLater(request, first, onMainThread);
    RenderSpriteLater(request, first, onMainThread);
    {
        // This receiver is destroyed before the queue is pumped, so its callback must be dropped
        // without disturbing the two others.
        QObject gone;
        RenderSpriteLater(request, gone, [](const QImage&) { ADD_FAILURE() << "its receiver is gone"; });
    }
    DrawSpritesInBackground(true);
    EXPECT_TRUE(PumpUntil([&] { return delivered.size() == 2 && CountSpritesBeingDrawn() == 0; }));
    DrawSpritesInBackground(std::nullopt);

    ASSERT_EQ(delivered.size(), 2U);
    EXPECT_EQ(delivered[0], RenderSprite(request)) << "the same picture as one drawn at once";
    EXPECT_EQ(delivered[1], delivered[0]);
    EXPECT_TRUE(FindKeptSprite(request)) << "and kept for the next who asks";
}

// Of the three calls to DrawSpriteAhead just the second may deliver: the first comes while
// background drawing is off, and the third finds the sprite already kept. That is why one delivery
// is expected at the end.
TEST_F(SpriteCacheTest, ASpriteDrawnAheadHoldsTheFramesUntilItIsDrawnAndIsNotDrawnTwice) {
    const SpriteRequest request{"backdrops/title", {1280, 640}, Qt::KeepAspectRatioByExpanding};
    QObject receiver;
    int deliveries = 0;
    DrawSpritesInBackground(false);
    DrawSpriteAhead(request, receiver, [&](const QImage&) { ++deliveries; });
    EXPECT_EQ(CountSpritesDrawnAhead(), 0) << "a program that steps its frames draws each sprite when it is seen";

    DrawSpritesInBackground(true);
    DrawSpriteAhead(request, receiver, [&](const QImage&) { ++deliveries; });
    EXPECT_EQ(CountSpritesDrawnAhead(), 1) << "the frames wait for it";
    // The sprite is already on its way, so this call takes over that result, and the count of
    // sprites the frames wait for drops without the queue being pumped.
    const QImage atOnce = RenderSprite(request);
    EXPECT_EQ(CountSpritesDrawnAhead(), 0) << "asked for at once, it was waited for";
    EXPECT_TRUE(PumpUntil([&] { return deliveries == 1 && CountSpritesBeingDrawn() == 0; }));
    DrawSpriteAhead(request, receiver, [&](const QImage&) { ++deliveries; });
    EXPECT_EQ(CountSpritesDrawnAhead(), 0) << "a kept sprite is not drawn again";
    DrawSpritesInBackground(std::nullopt);

    EXPECT_EQ(deliveries, 1);
    ASSERT_FALSE(atOnce.isNull());
    EXPECT_EQ(atOnce, *FindKeptSprite(request)) << "the picture drawn ahead is the one kept";
}

// Whether a sprite asked for in the background can be drawn is found on a worker, which must neither fall over nor
// hold the frames for it.
TEST_F(SpriteCacheTest, ASpriteThatCantBeDrawnAskedForInTheBackgroundComesBackAsNothing) {
    // The two requests fail in different ways, one for a drawing that doesn't exist and one for an
    // unknown ramp on a drawing that does.
    const SpriteRequest ahead{"ui/no-such-drawing", {10, 10}};
    const SpriteRequest later{"ui/rays:no-such-ramp", {10, 10}};
    QObject receiver;
    std::vector<QImage> delivered;
    DrawSpritesInBackground(true);
    DrawSpriteAhead(ahead, receiver, [&](const QImage& image) { delivered.push_back(image); });
    DrawSpriteForLater(later);
    EXPECT_TRUE(PumpUntil([&] {
        return CountSpritesDrawnAhead() == 0 && CountSpritesDrawnForLater() == 0 && CountSpritesBeingDrawn() == 0;
    }));
    DrawSpritesInBackground(std::nullopt);

    // DrawSpriteForLater takes no callback, so the one delivery belongs to the sprite drawn ahead.
    ASSERT_EQ(delivered.size(), 1U);
    EXPECT_TRUE(delivered[0].isNull());
    // A failure is kept as well, as a null image, so the lookup has a value here.
    for (const SpriteRequest& request : {ahead, later}) {
        ASSERT_TRUE(FindKeptSprite(request)) << request.Sprite.toStdString();
        EXPECT_TRUE(FindKeptSprite(request)->isNull()) << request.Sprite.toStdString();
    }
}

// Queues 48 sizes, then waits for the one queued last. In plain queue order it would arrive when
// nothing is left for later; a count above zero at its delivery shows that it was moved forward.
TEST_F(SpriteCacheTest, SpritesDrawnForLaterGiveWayToOneThatIsWaitedForAndNoneIsDrawnTwice) {
    DrawSpritesInBackground(true);
    std::vector<SpriteRequest> later;
    for (int size = 300; size < 348; ++size)
        later.push_back({"ui/rays", {size, size}});
    for (const SpriteRequest& request : later)
        DrawSpriteForLater(request);
    DrawSpriteForLater(later.back());
    EXPECT_EQ(CountSpritesBeingDrawn(), 0) << "nothing on screen waits for them";

    QObject receiver;
    int deliveries = 0;
    // Starts at -1 so that a callback that never ran can't pass for one that found sprites still
    // queued.
    int stillForLater = -1;
    RenderSpriteLater(later.back(), receiver, [&](const QImage&) {
        ++deliveries;
        stillForLater = CountSpritesDrawnForLater();
    });
    // Asking for a sprite queued for later turns it into one that is waited for, so the count goes
    // from 0 to 1.
    EXPECT_EQ(CountSpritesBeingDrawn(), 1);
    EXPECT_TRUE(PumpUntil([&] { return CountSpritesDrawnForLater() == 0 && CountSpritesBeingDrawn() == 0; }));
    DrawSpriteForLater(later.front());
    EXPECT_EQ(CountSpritesDrawnForLater(), 0) << "a kept sprite is not drawn again";
    DrawSpritesInBackground(std::nullopt);

    EXPECT_EQ(deliveries, 1);
    EXPECT_GT(stillForLater, 0) << "the one waited for went ahead of the queue for later";
    for (const SpriteRequest& request : later)
        EXPECT_TRUE(FindKeptSprite(request)) << request.Size.width();
}

} // namespace
