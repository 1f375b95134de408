#pragma once

#include "session/startup/SceneNames.h"
#include "support/SessionTest.h"

/// The veteran in the main menu, with `changes` merged into their account: null removes a record.
class HeroMenuTest : public SessionScreenTest {
protected:
    void LogInAs(const nlohmann::json& changes) {
        nlohmann::json account = VeteranAccount();
        account.merge_patch(changes);
        LogInWithAllManagers(account);
        Scenes::Load(SceneNames::MainMenu);
    }

    /// Opens the hero menu, and taps one of its tabs.
    void OpenTab(const std::string& tab, const nlohmann::json& changes = nlohmann::json::object()) {
        LogInAs(changes);
        Drive("tap heroButton\ntap " + tab);
    }
};
