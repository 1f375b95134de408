#pragma once

#include "foundation/popups/ModalDialog.h"
#include "hud/inspection/PassiveSkillMatchDetailsUI.h"
#include "hud/statuses/StatusListUI.h"
#include "items/model/WearableItemData.h"

#include <map>

/// The panel that tells everything about one fighter: its figure, stats, statuses, gear and tile.
class MatchEntityStatsUI : public ModalDialog {
public:
    /// Who stands behind a fighter in a duel.
    struct Duelist {
        std::string AvatarId;
        int Elo = 0;
    };

    MatchEntityStatsUI() : ModalDialog("hud/inspection/MatchEntityStatsUI.qml") {}

    void Show(const IEntity& entity);

    /// From now on the fighter's panel shows this avatar and Elo.
    void SetDuelist(int entityId, Duelist duelist) { m_Duelists[entityId] = std::move(duelist); }

private:
    void OnCreate() override;
    void Close() override;
    void HideHeldSkillCard();
    void ShowProfile(const IEntity& entity);
    void ShowFigure(const IEntity& entity);
    void ShowStats(const IEntity& entity);
    void ShowEquipment(const IEntity& entity);
    /// The orbs of the gear on show, each of which explains itself when tapped.
    void ShowOrbs(const IEntity& entity);
    void OnItemPressed(int index);

    std::map<int, Duelist> m_Duelists;
    /// One for each slot on show.
    std::vector<std::optional<WearableItemData>> m_Worn;
    std::vector<const PassiveSkill*> m_WornOrbs;
    ui::Widget m_Figure{m_View, "preview"};
    ui::List m_Stats{m_View, "stats"};
    ui::List m_Equipment{m_View, "worn"};
    StatusListUI m_Statuses{m_View, "status"};
    ui::List m_Orbs{m_View, "orbs"};
    PassiveSkillMatchDetailsUI m_PassiveDetails{m_View, "passiveDetails"};
};
