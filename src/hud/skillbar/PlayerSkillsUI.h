#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "foundation/cards/GenericSkillCardUI.h"
#include "hud/frame/BattleDocks.h"
#include "hud/skillbar/SkillItemUI.h"
#include "skills/casting/ISkillBar.h"

class MatchPlayerSkills;
class MatchState;

/// The skill bar: a button for each skill and waiting companion of the player's fighter. It selects, and never casts.
class PlayerSkillsUI : public Component, public ISkillBar {
public:
    void TrackPlayer(IEntity& player) override;
    void UnTrackPlayer(IEntity* player) override;
    void RefreshItemsState() override;
    void SetSkillItemsInspectable(bool available) override;
    void SkillItemClick(const ScriptableSkill& skill) override;
    bool IsCompanionUsed(const ScriptableSkill& summonSkill) const override;

    /// Builds the buttons anew, for a fighter whose skills have changed.
    void RefreshSkillItems();
    void CancelTargetModeClick();
    /// Null when the skill has no button.
    const SkillItemUI* GetSkillItem(const ScriptableSkill& skill) const;
    /// For a tutorial: from now on no other button can be tapped, and with null none at all.
    void AllowOnly(const ScriptableSkill* skill);
    bool HasUsedCompanions() const { return !m_UsedCompanions.empty(); }
    /// The card of a held button goes, as a panel opens over the battle.
    void HideCard() { m_CardView.Hide(); }

private:
    void OnCreate() override;
    /// The buttons of the player's fighter, made while the opening plays as its first turn shows them, and kept out of
    /// sight until then.
    void FillAhead();
    std::vector<SkillItemUI> ItemsOf(const IEntity& player) const;
    /// Its bar, cooldown and action points as they stand for `player` in `round`.
    void UpdateItem(SkillItemUI& item, const IEntity& player, int round) const;
    void OnSkillLaunched(const ScriptableSkill* skill, SceneObject* target);
    void OnPlayStateChanged();
    void OnWeDied();
    void OnAPChanged();
    /// Beside the bar: its left edge sits one card's width right of the bar's.
    void ShowCard(int skillId, float barX);
    void ShowSelection();
    void Redraw();

    Ref<MatchState> m_MatchState;
    Ref<MatchPlayerSkills> m_PlayerSkills;
    Ref<IEntity> m_Player;
    /// Owns the subscriptions to the tracked fighter, which end when it is replaced.
    std::optional<Tracked> m_Tracking;
    std::vector<SkillItemUI> m_Items;
    std::vector<const ScriptableSkill*> m_UsedCompanions;
    const ScriptableSkill* m_ActiveSkill = nullptr;
    std::optional<const ScriptableSkill*> m_OnlyAllowed;
    bool m_DidCastSkill = false;
    /// The bar holds the rows made ahead, which stay until a fighter is first tracked.
    bool m_IsFilledAhead = false;

    ui::View m_View{"hud/skillbar/PlayerSkillsUI.qml", BattleDocks::Hud, ui::Making::WithScene};
    ui::List m_Skills{m_View, "skillButtons"};
    ui::List m_Companions{m_View, "companionButtons"};
    ui::View m_CardView{"hud/skillbar/HeldSkillCard.qml", ui::Layer::Tooltip};
    GenericSkillCardUI m_Card{m_CardView, "heldCard"};
};
