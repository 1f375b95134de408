#include "session/startup/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace {

const SceneRegistration kTarget("LoaderTarget", [](SceneBuilder&) {});

class SceneLoaderTest : public GameTest {};

TEST_F(SceneLoaderTest, TheLoadingScreenGivesWayAsSoonAsTheNextSceneIsBuilt) {
    LoadScene([](SceneBuilder&) {}, "Elsewhere");
    SceneLoader::LoadScene("LoaderTarget");
    Step(4);
    EXPECT_EQ(Scenes::ActiveName(), "LoaderTarget");
    EXPECT_EQ(SceneLoader::PreviousSceneName(), "Elsewhere");

    SceneLoader::LoadScene("NoSuchScene");
    Step(4);
    EXPECT_EQ(Scenes::ActiveName(), "LoaderTarget") << "an unknown name leaves the scene as it is";
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("NoSuchScene")));
}

} // namespace
