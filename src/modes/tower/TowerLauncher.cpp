/*
 * Gives the main menu its way into the tower: the card's texts and ticket price go to RunLauncher,
 * and the overrides supply the opening check, progress text, analytics event and scene. The floor
 * shown is read from TowerOfPower at each call, so nothing is cached here.
 */
#include "modes/tower/TowerLauncher.h"

#include "contract/GameConfigurations.h"
#include "contract/GameStatics.h"
#include "foundation/popups/ModularPopupUI.h"
#include "hero/skills/Skills.h"
#include "modes/tower/TowerOfPower.h"
#include "session/gateway/BackendAPI.h"
#include "session/startup/SceneLoader.h"

TowerLauncher::TowerLauncher()
    : RunLauncher(GameMode::Tower,
                  {"Enter The Tower",
                   "Climb the never ending tower and see how far you can reach. Progress is saved after each floor.",
                   GameConfigurations::TowerTicketPrice}) {}

bool TowerLauncher::CanOpen() const {
    return !Find<ModularPopupUI>()->ShowNoSkillsSelectedWarning();
}

std::string TowerLauncher::GetProgress() const {
    const int floor = Find<TowerOfPower>()->CurrentFloor;
    // Floor 7 gives "Continue: 7"; floor 1, or a lower one, gives an empty text.
    return floor > TowerOfPower::FirstFloor ? fmt::format("Continue: {}", floor) : "";
}

void TowerLauncher::OnPaid() {
    BackendAPI::SendEvent("tower_launched", GameStatics::FormatIds(Find<Skills>()->SelectedSkillIds));
}

void TowerLauncher::LoadRun() {
    SceneLoader::LoadScene(TowerOfPower::kSceneName);
}
