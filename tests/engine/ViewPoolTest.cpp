/*
 * Checks that views handed back to the ViewPool can be used again without a trace of their earlier
 * use. A view is taken from the pool, adopted by a ui::View, and later released and given back;
 * WorldEffect goes through the same cycle by itself as its effects start and end. The first tests
 * read properties of a small QML file, and the last compares pictures of the game's own effects on
 * new and on reused views.
 */
#include "engine/world/ViewPool.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/world/WorldView.h"
#include "support/GameTest.h"
#include "support/Pictures.h"

#include <QImage>

namespace {

// The path is resolved against the working directory when the program starts, so the tests must be
// run from the folder that holds `tests`.
const std::string kPassing = std::filesystem::absolute("tests/engine/Passing.qml");

class ViewPoolTest : public ScreenTest {
protected:
    // An empty scene leaves nothing in the pictures but what a test puts there.
    ViewPoolTest() {
        LoadScene([](SceneBuilder&) {});
    }

    QImage Picture() { return GetDriver().Display().Window().grabWindow(); }
};

TEST_F(ViewPoolTest, AViewHandedBackIsHiddenAndComesBackAsItWasLoaded) {
    ViewPool& pool = ViewPool::Current();
    {
        ui::View used(kPassing, ui::Layer::World);
        // The values are set before the view has anything loaded, and must still reach it when it
        // adopts one. Setting "doubled" to 9 also replaces its QML binding, which the pool has to
        // bring back.
        used.Set({{"word", "loud"}, {"doubled", 9}, {"caption", "Hit"}});
        used.Adopt(pool.Take(kPassing));
        used.Show();
        ASSERT_TRUE(used.IsLoaded());
        EXPECT_EQ(used.Get("doubled").Float(), 9);
        EXPECT_TRUE(ui::Locate("passingCaption"));
        // The view is given back while it is still shown, so hiding it is up to the pool.
        pool.Give(kPassing, used.Release());
    }
    EXPECT_EQ(pool.CountKept(kPassing), 1);
    EXPECT_FALSE(ui::Locate("passingCaption"));

    ui::View again(kPassing, ui::Layer::World);
    again.Adopt(pool.Take(kPassing));
    // Taking a view removes it from the pool, so no two users can hold the same one.
    EXPECT_EQ(pool.CountKept(kPassing), 0);
    EXPECT_EQ(again.Get("word").Text(), "still");
    EXPECT_EQ(again.Get("caption").Text(), "");
    EXPECT_EQ(again.Get("doubled").Float(), 8);
    // The value 8 alone could be a plain reset. Changing "base" to 5 and reading 10 shows that
    // "doubled" follows it again.
    again.Set("base", 5);
    EXPECT_EQ(again.Get("doubled").Float(), 10) << "the binding that the game overwrote is back";
}

TEST_F(ViewPoolTest, AViewOfAFileStillCompilingInTheBackgroundWaitsForItAndComesAsIfCompiledAtOnce) {
    QuickDisplay::CompileInBackground(true);
    ui::PrepareFile(kPassing);
    // The setting is taken back right after the compilation has been asked for, so it applies to
    // that one file.
    QuickDisplay::CompileInBackground(std::nullopt);
    ui::View view(kPassing, ui::Layer::World);
    view.Set("base", 5);
    // Show has to finish the loading itself, since the queue isn't run between it and the check
    // below.
    view.Show();
    ASSERT_TRUE(view.IsLoaded());
    EXPECT_EQ(view.Get("doubled").Float(), 10);
    EXPECT_TRUE(ui::IsFilePrepared(kPassing));
    // Asked for again, a file that is compiled already is not compiled anew.
    ui::PrepareFile(kPassing);
    EXPECT_TRUE(ui::IsFilePrepared(kPassing));
}

TEST_F(ViewPoolTest, KeepsAFewViewsOfEachFile) {
    ViewPool& pool = ViewPool::Current();
    std::vector<std::unique_ptr<ui::ViewPeer>> taken;
    // One view more than the pool keeps is taken before any is given back, so they are all
    // different and the last one returned finds the pool full.
    for (size_t i = 0; i <= ViewPool::kKeptPerFile; ++i)
        taken.push_back(pool.Take(kPassing));
    for (auto& view : taken)
        pool.Give(kPassing, std::move(view));
    EXPECT_EQ(pool.CountKept(kPassing), ViewPool::kKeptPerFile);
}

TEST_F(ViewPoolTest, EffectsTakeTheirViewsFromThePoolAndGiveThemBackWhenTheyEndOrTheirParentGoes) {
    ViewPool& pool = ViewPool::Current();
    WorldEffect::Play(kPassing, {-3, 0});
    WorldEffect::Play(kPassing, {3, 0});
    Step();
    // Both effects are still playing, so their views are out of the pool. A second later the clips
    // have ended and both are back.
    EXPECT_EQ(pool.CountKept(kPassing), 0);
    WaitSeconds(1);
    EXPECT_EQ(pool.CountKept(kPassing), 2);

    // One that ends with its parent, halfway through its clip, is stopped there.
    const Ref<SceneObject> parent = &Instantiate("Parent", [](SceneObject&) {});
    WorldEffect::Play(kPassing, {0, 0}, {{"caption", "Again"}}, parent);
    WaitSeconds(0.3f);
    // One of the two kept views is in use by the new effect, which leaves one.
    EXPECT_EQ(pool.CountKept(kPassing), 1);
    parent->Destroy();
    Step();
    EXPECT_EQ(pool.CountKept(kPassing), 2);
    ui::View next(kPassing, ui::Layer::World);
    // The clip is made before the view adopts anything, and has to refer to whatever the view
    // holds afterwards.
    const ui::Clip clip(next, "play");
    next.Adopt(pool.Take(kPassing));
    EXPECT_FALSE(clip.IsPlaying());
    EXPECT_EQ(next.Get("caption").Text(), "");
}

/// An effect of the game, with what it shows in the test and, before that, something else.
struct EffectCase {
    std::string File;
    ui::Props Shown;
    ui::Props Before;
};

/// Each effect looks the same, at each moment of its clip, on views used again as on new ones.
TEST_F(ViewPoolTest, EveryEffectLooksTheSameOnAViewUsedAgain) {
    // Several cases set something in `Before` that `Shown` leaves alone, such as the icon and font
    // size of WorldActionText. If the pool failed to reset it, it would show up in the second run
    // of `Shown`.
    const std::vector<EffectCase> cases{
        {"hud/texts/WorldActionText.qml",
         {{"text", "Stunned"}, {"color", "#30e040"}},
         {{"text", "-25"}, {"icon", "glyph/ghost:snow"}, {"color", "#e04030"}, {"fontSize", 0.9}}},
        {"hud/texts/WorldSkillIcon.qml", {{"name", "Cure"}}, {{"name", "Firebolt"}, {"sprite", "effects/fireball"}}},
        {"entities/figure/Puff.qml", {{"size", 90}, {"fatal", true}}, {{"size", 140}}},
        {"skills/effects/MissileEffect.qml",
         {{"ramp", "violet"}, {"fromX", -200}, {"fromY", 40}, {"repeat", 1}},
         {{"fromX", 150}, {"fromY", -30}}},
        {"skills/effects/ImpactEffect.qml", {}, {{"repeat", 2}}},
        {"skills/effects/SlashEffect.qml", {{"fromX", -100}, {"repeat", 1}}, {{"fromX", 100}, {"ramp", "ice"}}},
        {"skills/effects/AuraEffect.qml", {{"ramp", "slime"}}, {{"ramp", "gold"}}},
        {"board/view/HexParticle.qml", {{"sprite", "effects/spark:flame=gold"}}, {{"sprite", "effects/leaf"}}},
        {"hud/effects/DeathRays.qml", {}, {}},
        {"hud/start/SpawnEffect.qml", {{"ramp", "red"}}, {{"ramp", "blue"}}},
        {"hud/order/EntityMarker.qml", {}, {}},
        {"hud/speech/MatchSpeechItem.qml",
         {{"text", "Over here!"}, {"seconds", 0.3}},
         {{"text", "A much longer line, to be sure"}, {"seconds", 0.5}, {"toRight", false}}},
        {"entities/statuses/StatusPulse.qml",
         {{"sprite", "effects/aura:flame=red"}, {"tiles", 1}},
         {{"sprite", "effects/aura:flame=blue"}, {"tiles", 2}}},
        {"entities/figure/Flourish.qml", {{"sprite", "effects/leaf"}}, {{"sprite", "effects/shard"}}},
        {"board/objects/MapObjectDebris.qml", {{"sprite", "effects/shard"}}, {{"sprite", "effects/leaf"}}},
        {"match/collectables/CollectableBurst.qml",
         {{"sprite", "effects/fireball"}, {"ramp", "ice"}},
         {{"sprite", "effects/leaf"}}},
    };
    constexpr int kMoments[] = {2, 8, 20, 40};
    // Each pair gets 150 frames in all, which must be enough for its clip to end. It is also a
    // multiple of three, as the cycle described below needs.
    constexpr int kPlayFrames = 150;
    for (const EffectCase& effect : cases) {
        SCOPED_TRACE(effect.File);
        // Two at once, then two more as soon as those have ended.
        const auto playPair = [&](const ui::Props& properties) {
            WorldEffect::Play(effect.File, {-3, 0}, properties);
            WorldEffect::Play(effect.File, {3, 1}, properties);
        };
        const auto watch = [&] {
            std::vector<QImage> pictures;
            for (int frame = 0; const int moment : kMoments) {
                // `exchange` gives the previous moment and stores the new one, so the steps are 2,
                // 6, 12 and 20 frames and the pictures fall on frames 2, 8, 20 and 40.
                Step(moment - std::exchange(frame, moment));
                pictures.push_back(Picture());
            }
            // Clips go by whole milliseconds, so each pair starts at the same point of a three-frame cycle.
            Step(kPlayFrames - kMoments[std::size(kMoments) - 1]);
            // Two kept views show that the pair has ended and that the next pair can be served
            // from the pool. A count above two would mean that new views had been made instead.
            EXPECT_EQ(ViewPool::Current().CountKept(effect.File), 2);
            return pictures;
        };
        playPair(effect.Shown);
        const std::vector<QImage> fresh = watch();
        playPair(effect.Before);
        // These pictures aren't needed. The call lets the clips with the other properties run to
        // their end, so that their views go back to the pool.
        watch();
        playPair(effect.Shown);
        const std::vector<QImage> reused = watch();
        // Pictures are compared moment by moment, and a difference too small to see is allowed.
        for (size_t i = 0; i < fresh.size(); ++i)
            EXPECT_LE(LargestDifference(fresh[i], reused[i]), kUnseenDifference) << "at frame " << kMoments[i];
    }
}

} // namespace
