#include "session/startup/FirstLaunch.h"
#include "contract/GameConfigurations.h"
#include "engine/platform/Prefs.h"
#include "support/GameTest.h"

namespace {

class FirstLaunchTest : public GameTest {
protected:
    void Launch() {
        LoadScene([](SceneBuilder& scene) { scene.Add<FirstLaunch>(); });
    }
};

TEST_F(FirstLaunchTest, ANewVersionStartsTheTutorialsAgainOnceAndOnlyOnce) {
    Prefs::SetString(FirstLaunch::VersionKey, "0.9.0");
    Prefs::SetInt("CurScenario", 4);
    Launch();
    EXPECT_EQ(Prefs::GetString(FirstLaunch::VersionKey, ""), GameConfigurations::AppVersion);
    EXPECT_EQ(Prefs::GetInt("CurScenario"), 0);
    EXPECT_FALSE(FirstLaunch::IsFirstVersionLaunch());

    Prefs::SetInt("CurScenario", 2);
    Launch();
    EXPECT_EQ(Prefs::GetInt("CurScenario"), 2) << "the same version again keeps the player's place";
}

TEST_F(FirstLaunchTest, AFreshDeviceCountsAsAFirstLaunch) {
    EXPECT_TRUE(FirstLaunch::IsFirstVersionLaunch());
    Launch();
    EXPECT_EQ(Prefs::GetString(FirstLaunch::VersionKey, ""), GameConfigurations::AppVersion);
}

} // namespace
