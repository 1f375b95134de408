/*
 * Keeps the energy balance in memory, loaded at login, and asks the backend for it every 60
 * seconds to pick up what has recharged. Gains and spending change the local balance first and are
 * then sent as amounts. A reading that could overwrite such a change is skipped or dropped.
 */
#include "rewards/energy/GameEnergy.h"

#include "contract/GameStatics.h"
#include "engine/core/Log.h"
#include "rewards/currency/LocalBalance.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

using GameStatics::KEY_ENERGY;

void GameEnergy::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &GameEnergy::OnAuthenticated);
}

void GameEnergy::OnAuthenticated() {
    const CombinedInfo& info = Find<BackendAuthentication>()->Info();
    CurrentEnergy = info.GetBalance(KEY_ENERGY);
    const auto recharge = info.UserVirtualCurrencyRechargeTimes.find(KEY_ENERGY);
    // Without a recharge entry for energy the maximum is 0.
    MaxRechargeEnergy = recharge == info.UserVirtualCurrencyRechargeTimes.end() ? 0 : recharge->second.RechargeMax;
    // A further login would otherwise leave the old timer running beside the new one.
    m_Recharge.Stop();
    m_Recharge = Every(RechargeInterval, RechargeInterval, [this] { UpdateEnergyRecharge(); });
}

void GameEnergy::UpdateEnergyRecharge() {
    const Ref<BackendAPI> backend = Find<BackendAPI>();
    // A read overtakes the changes that are still queued, and would seem to undo them.
    if (backend->GetDataRequests() > 0)
        return;
    // The balance at the time of asking travels with the request. If it was 20 and 5 were spent
    // before the answer came, 15 no longer matches 20 and the answer is dropped; a later tick asks
    // again.
    backend->GetUserInventory({this, [this, asked = CurrentEnergy](const InventoryResult& inventory) {
                                   if (CurrentEnergy != asked)
                                       return;
                                   const auto balance = inventory.VirtualCurrency.find(KEY_ENERGY);
                                   CurrentEnergy = balance == inventory.VirtualCurrency.end() ? 0 : balance->second;
                                   OnEnergyUpdated.Raise(CurrentEnergy);
                               }});
}

void GameEnergy::AddEnergy(int amount, bool save) {
    CurrentEnergy += amount;
    Log::Info("[GameEnergy] AddEnergy: {} | Total: {}", amount, CurrentEnergy);
    if (save)
        Find<BackendAPI>()->CloudAddCurrency(KEY_ENERGY, amount);
    OnEnergyUpdated.Raise(CurrentEnergy);
}

void GameEnergy::RechargeMax(bool save) {
    CurrentEnergy += DefaultMaxEnergy;
    if (save)
        Find<BackendAPI>()->CloudAddCurrency(KEY_ENERGY, DefaultMaxEnergy);
    OnEnergyUpdated.Raise(CurrentEnergy);
}

void GameEnergy::SubtractEnergy(int amount) {
    // The helper works on CurrentEnergy itself and is given both events. When it answers false,
    // nothing is logged or sent to the backend.
    if (!TakeFromLocalBalance(CurrentEnergy, amount, OnEnergyUpdated, OnEnergyConsumed))
        return;
    Log::Info("[GameEnergy] SubtractEnergy: {} | Total: {}", amount, CurrentEnergy);
    Find<BackendAPI>()->CloudSubtractCurrency(KEY_ENERGY, amount);
}

Held GameEnergy::Keep() {
    return KeepValue(this, &GameEnergy::CurrentEnergy,
                     [](GameEnergy& self) { self.OnEnergyUpdated.Raise(self.CurrentEnergy); });
}
