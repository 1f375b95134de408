/*
 * Leads out of a match, by leaving it or by paying to fight again. An exit runs from `Exit`
 * through `ExitWith` and `CoverAndLeave` to `Leave`, once the cover is down; `Restart` and
 * `PlayNextStage` go through `TryPay` and then load the scene. Both paths share `m_IsLeaving`, so
 * the first to succeed shuts out the other and nobody pays for a match while leaving it.
 */
#include "match/flow/MatchManager.h"

#include "engine/scene/Scenes.h"
#include "foundation/transitions/TransitionID.h"
#include "foundation/transitions/UITransition.h"
#include "hud/menu/MatchExitUI.h"
#include "match/finish/MatchFinish.h"
#include "modes/launch/TicketGate.h"
#include "rewards/energy/GameEnergy.h"
#include "rewards/energy/RefillEnergyUI.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"

namespace {

bool TryPayEnergy(int amount) {
    const Ref<GameEnergy> energy = Find<GameEnergy>();
    // Having exactly the amount is enough. With less, nothing is taken and the refill screen opens
    // instead.
    if (energy->CurrentEnergy < amount) {
        Find<RefillEnergyUI>()->OpenClick(true);
        return false;
    }
    energy->SubtractEnergy(amount);
    return true;
}

} // namespace

MatchDescription MatchManager::DescribeCurrent() {
    const Ref<MatchManager> manager = Find<MatchManager>();
    return manager ? manager->Describe() : MatchDescription{};
}

void MatchManager::OnCreate() {
    if (const Ref<MatchExitUI> menu = Find<MatchExitUI>())
        menu->OnExitConfirmed.Subscribe(this, &MatchManager::Exit);
    if (const Ref<MatchFinish> finish = Find<MatchFinish>())
        finish->OnAbandoned.Subscribe(this, &MatchManager::Exit);
}

void MatchManager::Exit() {
    ExitWith(TransitionID::QuitTransitionID);
}

void MatchManager::ExitWith(int transitionId) {
    // `exchange` sets the flag and answers its old value, so a second request to exit starts no
    // second fade.
    if (!std::exchange(m_IsLeaving, true))
        Start(CoverAndLeave(transitionId));
}

Routine MatchManager::CoverAndLeave(int transitionId) {
    // A match may be left while it still uncovers itself as it opens, when the cover would be refused and the way out
    // lost: it waits for that to end.
    while (Find<UITransition>()->IsFading())
        co_await NextFrame();
    Find<UITransition>()->LaunchFade(true, transitionId, FadeType::Basic, {this, &MatchManager::Leave});
}

void MatchManager::Leave() {
    SceneLoader::LoadScene(SceneNames::MainMenu);
}

void MatchManager::Restart() {
    if (TryPay(GetRestartFee()))
        Reload();
}

void MatchManager::Reload() {
    SceneLoader::LoadScene(Scenes::ActiveName());
}

void MatchManager::PlayNextStage() {
    if (!TryPay(GetNextStageFee()))
        return;
    // Selected only after the fee is paid, so a refused payment leaves the current stage as it is,
    // and before the load, so the new scene starts with the next one.
    SelectNextStage();
    Scenes::Load(Scenes::ActiveName());
}

// No fee means that the way is closed, not that it is free.
bool MatchManager::TryPay(std::optional<EntryFee> fee) {
    if (!fee || m_IsLeaving)
        return false;
    // The flag takes the payment's outcome: a refusal leaves it false, so the player can try again
    // or exit.
    m_IsLeaving = fee->PaidIn == EntryFee::Kind::Energy ? TryPayEnergy(fee->Amount) : TicketGate::TryPay(fee->Amount);
    return m_IsLeaving;
}
