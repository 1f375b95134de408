/*
 * Loads GameInitializer into a scene and compares what Log prints to stderr before and after it,
 * while a Recorder and the kept errors show that the lines are still gathered.
 */
#include "session/startup/GameInitializer.h"
#include "engine/core/Log.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameInitializerTest : public GameTest {};

TEST_F(GameInitializerTest, TheStartObjectSwitchesThePrintedLogOffAndFaultsAreStillKept) {
    testing::internal::CaptureStderr();
    Log::Error("before the start");
    const std::string beforeStart = testing::internal::GetCapturedStderr();
    // Taking the errors also empties the list, which is why the later take finds "a fault" alone.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre("before the start"));
    EXPECT_EQ(beforeStart, "error: before the start\n");

    const Log::Recorder recorder;
    LoadScene([](SceneBuilder& scene) { scene.Add<GameInitializer>(); });
    EXPECT_THAT(recorder.Lines(), testing::Contains("[GameInitializer] Launch: true"));

    testing::internal::CaptureStderr();
    Log::Warning("a refusal");
    Log::Error("a fault");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), IsEmpty());
    EXPECT_THAT(Log::TakeErrors(), ElementsAre("a fault")) << "a fault still fails whichever test runs";
    EXPECT_THAT(recorder.Lines(), testing::IsSupersetOf({"a refusal", "a fault"}));
}

} // namespace
