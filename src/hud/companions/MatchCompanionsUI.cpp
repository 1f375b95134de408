#include "hud/companions/MatchCompanionsUI.h"

#include "entities/contracts/IEntity.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "hero/companions/CompanionData.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"
#include "skills/ScriptableSkill.h"
#include "skills/casting/MatchPlayerSkills.h"

void MatchCompanionsUI::OnCreate() {
    IMatchOpening::MakeAhead(*this, m_View);
    if (const Ref<IMatchOpening> opening = Find<IMatchOpening>())
        opening->DoAhead([panel = Ref<MatchCompanionsUI>(this)] {
            if (panel)
                panel->FillAhead();
        });
    m_MatchState = Find<MatchState>();
    m_MatchState->OnMatchStarted.Subscribe(this, &MatchCompanionsUI::OnMatchStarted);
    m_MatchState->OnTurnChanged.Subscribe(this, [this](int) { OnTurnChanged(); });
    // A companion called from the skill bar leaves the panel as well: its head would otherwise read as ready to be
    // called again, which it never is in this match.
    if (const Ref<MatchPlayerSkills> skills = Find<MatchPlayerSkills>())
        skills->OnSkillLaunched.Subscribe(
            this, [this](const ScriptableSkill* skill, SceneObject* target) { OnSkillLaunched(skill, target); });
    m_Items.On("chosen", this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(m_ItemMap.size()))
            CompanionItemClick(*std::next(m_ItemMap.begin(), index)->first);
    });
}

void MatchCompanionsUI::OnMatchStarted() {
    if (std::exchange(m_HasStarted, true))
        return;
    m_PlayerEntity = m_MatchState->GetMyAlivePetPlayerEntity();
    if (!m_PlayerEntity)
        return;
    // The hero's own list holds only what this mode lets come along: the collection's selection alone would show, in a
    // mode that takes no companions, heads that read as ready to be called and never can be.
    for (const CompanionData& data : m_PlayerEntity->GetCompanions())
        m_ItemMap[data.Companion].SetItem(*data.Companion, m_MatchState->Round());
    Redraw();
}

void MatchCompanionsUI::FillAhead() {
    const Ref<IEntity> player = m_MatchState->GetMyAlivePetPlayerEntity();
    if (m_HasStarted || !player)
        return;
    // The heads as the first turn shows them, in the panel that stays hidden until then, so that the HUD's pictures
    // drawn ahead hold theirs too.
    std::vector<ui::Props> rows;
    for (const CompanionData& data : player->GetCompanions()) {
        MatchCompanionItemUI item;
        item.SetItem(*data.Companion, MatchState::FIRST_ROUND);
        rows.push_back(item.ToRow());
    }
    m_Items.SetRows(rows);
}

void MatchCompanionsUI::OnTurnChanged() {
    const Ref<IEntity> onTurn = m_MatchState->GetEntityOnTurn();
    m_IsShown = m_PlayerEntity && onTurn && onTurn.Get() == m_PlayerEntity.Get();
    if (m_IsShown) {
        for (auto& [companion, item] : m_ItemMap)
            item.SetItem(*companion, m_MatchState->Round());
    }
    Redraw();
}

bool MatchCompanionsUI::IsCompanionAvailable(const Companion& companion) const {
    return companion.SummonSkill->PreCooldown < m_MatchState->Round();
}

void MatchCompanionsUI::CompanionItemClick(const Companion& companion) {
    if (!m_PlayerEntity || !m_ItemMap.Contains(&companion))
        return;
    if (&companion == m_ActiveCompanion) {
        CancelTargetModeClick();
    } else if (IsCompanionAvailable(companion)) {
        if (MatchCompanionItemUI* previous = m_ItemMap.Find(m_ActiveCompanion))
            previous->SetBackgroundMaterial(false);
        m_ActiveCompanion = &companion;
        m_ItemMap.Find(&companion)->SetBackgroundMaterial(true);
        Redraw();
    } else if (const Ref<TimedPopupUI> toasts = Find<TimedPopupUI>()) {
        toasts->LaunchInfo(Strings::AlertCantUseRightNow);
    }
}

void MatchCompanionsUI::CancelTargetModeClick() {
    m_ActiveCompanion = nullptr;
    for (auto& [companion, item] : m_ItemMap)
        item.SetBackgroundMaterial(false);
    Redraw();
}

void MatchCompanionsUI::OnCompanionSummoned(const Companion* companion, const SceneObject* target) {
    if (!companion || !target)
        return;
    CancelTargetModeClick();
    m_ItemMap.Remove(companion);
    Redraw();
}

void MatchCompanionsUI::OnSkillLaunched(const ScriptableSkill* skill, const SceneObject* target) {
    for (const auto& [companion, item] : m_ItemMap) {
        if (companion->SummonSkill == skill)
            return OnCompanionSummoned(companion, target);
    }
}

void MatchCompanionsUI::Redraw() {
    std::vector<ui::Props> rows;
    for (const auto& [companion, item] : m_ItemMap)
        rows.push_back(item.ToRow());
    m_Items.SetRows(rows);
    m_View.SetVisible(m_IsShown && !rows.empty());
}
