#pragma once

#include "engine/scene/Component.h"
#include "modes/raids/Raid.h"
#include "rewards/obtainables/Obtainable.h"

/// The raid that the player has entered, and its loot.
class Raids : public Component {
public:
    static constexpr const char* kSceneName = "Game_Raid";

    /// Raised as the roll begins.
    Event<> OnRewardsRolled;

    static const std::vector<Raid>& GetRaids() { return RaidCatalog::Get().Raids; }

    void LaunchRaid(const Raid& raid);
    /// The first raid, until one is launched.
    const Raid& GetLaunchedRaid() const { return GetRaids().at(m_LaunchedId); }
    /// Null until one is launched.
    const Raid* FindLaunchedRaid() const { return m_IsLaunched ? &GetLaunchedRaid() : nullptr; }
    void RollRewards(int roomsCleared, Callback<const Obtainables&> onSuccess) const;

private:
    int m_LaunchedId = 0;
    bool m_IsLaunched = false;
};
