/*
 * Checks how scene names and build indices map to each other, and what a scene change logs,
 * remembers and leaves active. A scene registered under its own name is put in the build for each
 * test and serves as the destination. A change asked for through the loader is followed by several
 * steps before the active scene is checked, while one made during a scene's creation is checked
 * with no step in between.
 */
#include "session/startup/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "session/startup/GSChangeScene.h"
#include "support/GameTest.h"

namespace {

const SceneRegistration kTarget("LoaderTarget", [](SceneBuilder&) {});

class SceneLoaderTest : public GameTest {
protected:
    // The fixture is constructed anew for each test, so this can run on a build that already holds
    // the scene; adding it then only returns the place it has.
    SceneLoaderTest() { Scenes::AddToBuild("LoaderTarget"); }
};

TEST_F(SceneLoaderTest, TheStartUpFindsItsScenesAtTheirFixedPlacesInTheBuild) {
    const std::pair<const char*, int> places[] = {{"Authentication", 0}, {"MainMenu", 1}, {"Game_Introduction", 10}};
    for (const auto& [name, index] : places) {
        EXPECT_EQ(SceneLoader::GetSceneIndexFromName(name), index) << name;
        EXPECT_EQ(SceneLoader::GetSceneNameFromIndex(index), name);
    }
    EXPECT_EQ(SceneLoader::GetSceneIndexFromName("mainmenu"), -1) << "names match exactly";
    EXPECT_EQ(SceneLoader::GetSceneNameFromIndex(-1), "");
    // The count is one past the last index, so with -1 above it both ends of the valid range give
    // an empty name.
    EXPECT_EQ(SceneLoader::GetSceneNameFromIndex(Scenes::BuildCount()), "");
    EXPECT_EQ(Scenes::AddToBuild("MainMenu"), 1) << "a scene already in the build keeps its place";
}

TEST_F(SceneLoaderTest, TheLoadingScreenGivesWayAsSoonAsTheNextSceneIsBuilt) {
    const int target = SceneLoader::GetSceneIndexFromName("LoaderTarget");
    ASSERT_GT(target, 10) << "a scene added to the build goes after the game's own";
    const Log::Recorder log;
    LoadScene([](SceneBuilder&) {}, "Elsewhere");
    SceneLoader::LoadScene("LoaderTarget");
    EXPECT_EQ(SceneLoader::NextSceneToLoad(), target);
    Step(4);
    EXPECT_EQ(Scenes::ActiveName(), "LoaderTarget");
    EXPECT_EQ(SceneLoader::PreviousSceneName(), "Elsewhere");
    // The log lines carry the index and not the name, so the expected text is built from the
    // number looked up above.
    const std::string index = std::to_string(target);
    EXPECT_THAT(log.Lines(),
                testing::AllOf(testing::Contains(testing::HasSubstr("[SceneLoader] Load Scene: " + index)),
                               testing::Contains(testing::HasSubstr("[SceneLoader] Ready to launch scene: " + index))));

    SceneLoader::LoadScene("NoSuchScene");
    // An unknown name resolves to -1, which replaces the earlier target instead of leaving it
    // standing.
    EXPECT_EQ(SceneLoader::NextSceneToLoad(), -1);
    Step(4);
    EXPECT_EQ(Scenes::ActiveName(), "LoaderTarget") << "a name not in the build leaves the scene as it is";
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("[SceneLoader] Load Scene: -1")));
    // Exactly one error may have been logged, and it has to name the scene that was asked for.
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("NoSuchScene")));
}

TEST_F(SceneLoaderTest, ASceneThatChangesSceneAsItIsCreatedGoesStraightOnWithoutTheLoadingScreen) {
    const Log::Recorder log;
    std::vector<std::string> loaded;
    Tracked listener;
    Scenes::OnLoaded().Subscribe(&listener, [&](const std::string& name) { loaded.push_back(name); });
    // The change is asked for while "Passing" is still being built, so both scenes report
    // themselves loaded, in that order.
    LoadScene([](SceneBuilder& scene) { scene.Add<GSChangeScene>("LoaderTarget"); }, "Passing");
    EXPECT_EQ(Scenes::ActiveName(), "LoaderTarget");
    EXPECT_THAT(loaded, testing::ElementsAre("Passing", "LoaderTarget"));
    EXPECT_THAT(log.Lines(), testing::Not(testing::Contains(testing::HasSubstr("[SceneLoader]"))));
}

} // namespace
