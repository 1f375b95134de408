/*
 * Declares the arena page: its buttons open other panels or start a search in one of two modes.
 * Open is the way in and out: it starts a fade and hands SetOpen to it, so the view switches
 * within the transition.
 */
#pragma once

#include "contract/GameMode.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/MenuPage.h"

struct PlayerProfile;

/// The arena: the player's rank and record, the two ranked modes, and a place for the shop.
class PvPUI : public MenuPage {
public:
    int GetId() const override { return 345; }
    static constexpr const char* kTokensDock = "pvp.tokens";
    static constexpr const char* kTokenPoolDock = "pvp.tokenPool";
    static constexpr const char* kShopDock = "pvp.shop";

    PvPUI() : MenuPage("multiplayer/menu/PvPUI.qml") {}

    void Open(bool open);

private:
    void OnCreate() override;
    void OnBack() override { Open(false); }
    void SetOpen(bool open);
    Routine FetchData();
    void OnGotProfile(const PlayerProfile& profile);
    void SetRankTexts();
    void Launch(GameMode mode);

    // Set at the first opening, so the profile is fetched once in this page's life.
    bool m_IsFetched = false;
    ui::Button m_History{m_View, "matchHistory"};
    ui::Button m_Ranks{m_View, "arenaRanks"};
    ui::Button m_Rooms{m_View, "arenaRooms"};
    ui::Button m_GearMode{m_View, "playClassic"};
    ui::Button m_SkillMode{m_View, "playSkill"};
};
