/*
 * Runs FirstLaunch in a small scene and compares the preferences before and after. The stored
 * version decides the outcome: when it differs from AppVersion, the launch writes the current one
 * and puts CurScenario back to 0, while a further launch finds the two equal and leaves the
 * progress alone.
 */
#include "session/startup/FirstLaunch.h"
#include "contract/GameConfigurations.h"
#include "engine/platform/Prefs.h"
#include "support/GameTest.h"

namespace {

class FirstLaunchTest : public GameTest {
protected:
    void Launch(bool doResetData = false) {
        LoadScene([doResetData](SceneBuilder& scene) { scene.Add<FirstLaunch>(doResetData); });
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

TEST_F(FirstLaunchTest, WhenSetUpToResetANewVersionStartsFromNoPreferencesAtAll) {
    Prefs::SetString(FirstLaunch::VersionKey, "0.9.0");
    Prefs::SetInt("CurScenario", 4);
    Prefs::SetInt("disable_auto_target", 1);
    Launch(true);
    // The first launch wipes the key because the versions differ; the second finds the version it
    // wrote and must leave the key in place.
    EXPECT_FALSE(Prefs::Has("disable_auto_target"));
    EXPECT_EQ(Prefs::GetString(FirstLaunch::VersionKey, ""), GameConfigurations::AppVersion);
    // The default of -1 tells a written 0 from a missing key, so the tutorial's start must be
    // written after the wipe.
    EXPECT_EQ(Prefs::GetInt("CurScenario", -1), 0);

    Prefs::SetInt("disable_auto_target", 1);
    Launch(true);
    EXPECT_TRUE(Prefs::Has("disable_auto_target")) << "only the first start of a version resets";
}

TEST_F(FirstLaunchTest, AFreshDeviceCountsAsAFirstLaunch) {
    EXPECT_TRUE(FirstLaunch::IsFirstVersionLaunch());
    Launch();
    EXPECT_EQ(Prefs::GetString(FirstLaunch::VersionKey, ""), GameConfigurations::AppVersion);
}

} // namespace
