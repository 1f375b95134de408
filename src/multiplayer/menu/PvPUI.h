#pragma once

#include "contract/GameMode.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/BackPressMono.h"

struct PlayerProfile;

/// The arena: the player's rank and record, the two ranked modes, and a place for the shop.
class PvPUI : public BackPressMono {
public:
    static constexpr const char* kTokensDock = "pvp.tokens";
    static constexpr const char* kTokenPoolDock = "pvp.tokenPool";
    static constexpr const char* kShopDock = "pvp.shop";

    void Open(bool open);
    std::function<void()> GetBackPressAction() override;

private:
    void OnCreate() override;
    void SetOpen(bool open);
    Routine FetchData();
    void OnGotProfile(const PlayerProfile& profile);
    void SetRankTexts();
    void Launch(GameMode mode);

    bool m_IsFetched = false;
    ui::View m_View{"multiplayer/menu/PvPUI.qml", ui::Layer::Screen};
    ui::Button m_Back{m_View, "back"};
    ui::Button m_History{m_View, "matchHistory"};
    ui::Button m_Ranks{m_View, "arenaRanks"};
    ui::Button m_GearMode{m_View, "playClassic"};
    ui::Button m_SkillMode{m_View, "playSkill"};
};
