#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hud/companions/MatchCompanionItemUI.h"
#include "hud/frame/BattleDocks.h"

class IEntity;
class MatchState;
class SceneObject;
class ScriptableSkill;

/// The companions that came along into the match, and the rounds each must still wait, shown on the player's turns.
class MatchCompanionsUI : public Component {
public:
    void CompanionItemClick(const Companion& companion);
    void CancelTargetModeClick();
    /// Both must be given; the companion then leaves the panel.
    void OnCompanionSummoned(const Companion* companion, const SceneObject* target);
    bool IsCompanionAvailable(const Companion& companion) const;

    const MatchCompanionItemUI* GetItem(const Companion& companion) const { return m_ItemMap.Find(&companion); }
    const Companion* GetActiveCompanion() const { return m_ActiveCompanion; }
    bool IsShown() const { return m_IsShown; }

private:
    void OnCreate() override;
    void OnMatchStarted();
    void OnTurnChanged();
    void OnSkillLaunched(const ScriptableSkill* skill, const SceneObject* target);
    void Redraw();

    Ref<MatchState> m_MatchState;
    Ref<IEntity> m_PlayerEntity;
    const Companion* m_ActiveCompanion = nullptr;
    OrderedMap<const Companion*, MatchCompanionItemUI> m_ItemMap;
    bool m_HasStarted = false;
    bool m_IsShown = false;
    ui::View m_View{"hud/companions/MatchCompanionsUI.qml", BattleDocks::Hud};
    ui::List m_Items{m_View, "companions"};
};
