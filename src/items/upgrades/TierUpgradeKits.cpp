/*
 * Holds a single kit count, loaded at login. Every change made here goes through SetKits, which
 * keeps the count from going below zero and tells the listeners.
 */
#include "items/upgrades/TierUpgradeKits.h"

#include "contract/BackendFunctions.h"
#include "contract/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

void TierUpgradeKits::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &TierUpgradeKits::OnAuthenticated);
}

void TierUpgradeKits::OnAuthenticated(const CombinedInfo& info) {
    // A missing or unreadable value counts as 0 kits.
    SetKits(Text::ParseInt(info.FindReadOnlyData(GameStatics::KEY_UPGRADE_KITS).value_or("")).value_or(0));
}

std::string TierUpgradeKits::GetDescription(int value) {
    return "Quantity: " + std::to_string(value) + "\nFound from: PvP";
}

void TierUpgradeKits::AddKits(int amount, bool save) {
    SetKits(m_Kits + amount);
    Log::Info("[TierUpgradeKits] AddKits {}", save);
    if (save)
        SaveBackend(amount, true);
}

void TierUpgradeKits::SubtractKits(int amount, bool save) {
    // Taking 3 from 2 leaves 0 locally, but a save sends the amount asked for, 3, and not the
    // resulting count.
    SetKits(m_Kits - amount);
    if (save)
        SaveBackend(amount, false);
}

void TierUpgradeKits::SaveBackend(int amount, bool add) {
    Find<BackendAPI>()->CloudUpdateGatherable(BackendFunctions::UpdateKits, amount, false, add);
}

void TierUpgradeKits::SetKits(int kits) {
    m_Kits = std::max(0, kits);
    OnKitsUpdated.Raise(m_Kits);
}

Held TierUpgradeKits::Keep() {
    // Setting the count to itself serves to raise OnKitsUpdated, so listeners hear of a restored
    // value.
    return KeepValue(this, &TierUpgradeKits::m_Kits, [](TierUpgradeKits& self) { self.SetKits(self.m_Kits); });
}
