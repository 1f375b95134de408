#pragma once

#include "engine/scene/Component.h"
#include "modes/gods/GodFight.h"
#include "rewards/obtainables/Obtainable.h"

/// The god whom the player has come to fight, and its loot.
class GodFights : public Component {
public:
    static constexpr const char* kSceneName = "Game_GodFight";
    static constexpr int TicketCost = 2;

    static const std::vector<GodFight>& GetFights() { return GodFightCatalog::Get().Fights; }

    void Launch(const GodFight& fight);
    /// The first fight, until one is launched.
    const GodFight& GetLaunchedFight() const { return GetFights().at(m_LaunchedId); }
    void RollRewards(Callback<const Obtainables&> onSuccess) const;

private:
    int m_LaunchedId = 0;
};
