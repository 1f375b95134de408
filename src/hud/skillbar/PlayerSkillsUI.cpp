/*
 * Holds one item per button in m_Items and turns it into rows for the view. Events from the match,
 * the tracked fighter and the casting side change flags on the items and end in Redraw, which
 * works out cooldown and action points again. A tap goes through SkillItemClick to
 * MatchPlayerSkills, which reports a launch back to OnSkillLaunched, where the buttons are
 * switched off. TrackPlayer has to run before taps do anything; until then the bar may show rows
 * made ahead.
 */
#include "hud/skillbar/PlayerSkillsUI.h"

#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/pet/EntityPet.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "hero/companions/CompanionData.h"
#include "hud/frame/HUDTransparencyHandler.h"
#include "hud/turn/TurnButtonHandler.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"
#include "skills/SkillCatalog.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "skills/launch/ISkillLauncher.h"

void PlayerSkillsUI::OnCreate() {
    m_MatchState = Find<MatchState>();
    m_MatchState->OnPlayStateChanged.Subscribe(this, &PlayerSkillsUI::OnPlayStateChanged);
    m_MatchState->OnRoundChanged.Subscribe(this, &PlayerSkillsUI::Redraw);
    m_PlayerSkills = Find<MatchPlayerSkills>();
    m_PlayerSkills->OnSkillLaunched.Subscribe(this, &PlayerSkillsUI::OnSkillLaunched);
    m_PlayerSkills->OnMoveModeActivated.Subscribe(this, [this] { SetSkillItemsInspectable(true); });
    // The buttons keep their look until the turn refresh; a tap meanwhile only says they can't be used.
    Find<TurnButtonHandler>()->OnTurnChangeClicked.Subscribe(this, [this] {
        for (SkillItemUI& item : m_Items)
            item.IsMyTurn = false;
    });

    // The view knows only skill ids, so the button is looked up again; an id that has no item,
    // such as one from a row made ahead, is ignored.
    m_View.On("skillTapped", this, [this](int skillId) {
        if (const auto found = std::ranges::find_if(m_Items, [&](auto& item) { return item.Skill->ID == skillId; });
            found != m_Items.end())
            SkillItemClick(*found->Skill);
    });
    m_View.On("skillHeld", this,
              [this](const ui::Value::Array& held) { ShowCard(held.at(0).Int(), held.at(1).Float()); });
    m_View.On("skillReleased", this, [this] { m_CardView.Hide(); });
    m_View.Set("backdropOpacity", HUDTransparencyHandler::GetHUDAlpha());
    if (const Ref<IMatchOpening> opening = Find<IMatchOpening>())
        opening->DoAhead([bar = Ref<PlayerSkillsUI>(this)] {
            if (bar)
                bar->FillAhead();
        });
}

void PlayerSkillsUI::FillAhead() {
    const Ref<IEntity> player = m_MatchState->GetMyAlivePlayerEntity();
    // Rows made ahead must not replace those of a tracked fighter or of a match already under way.
    if (m_Player || !player || m_MatchState->IsMatchStarted())
        return;
    // As its first turn will show them, so that nothing on them changes when they come in.
    std::vector<SkillItemUI> items = ItemsOf(*player);
    // Built from local items, so m_Items stays empty and these rows can't select a skill.
    std::vector<ui::Props> skills;
    std::vector<ui::Props> companions;
    for (SkillItemUI& item : items) {
        item.IsMyTurn = true;
        item.IsClickable = m_MatchState->PlayState() == MatchPlayState::Free;
        UpdateItem(item, *player, MatchState::FIRST_ROUND);
        (item.Companion ? companions : skills).push_back(item.ToRow(false));
    }
    // Made out of sight, where its first turn's showing brings it in, unless it was made with the scene.
    m_View.MakeHeld();
    m_Skills.SetRows(skills);
    m_Companions.SetRows(companions);
    // From here on Redraw returns at once. Otherwise a change of round or play state would replace
    // these rows with the empty m_Items.
    m_IsFilledAhead = true;
}

// The fighter and the cleared flag have to be set before RefreshSkillItems, which needs the one,
// and Redraw, which is held back by the other. Emplacing a new Tracked destroys the old one and so
// ends the subscriptions to the fighter before.
void PlayerSkillsUI::TrackPlayer(IEntity& player) {
    m_Player = &player;
    m_IsFilledAhead = false;
    Tracked* tracking = &m_Tracking.emplace();
    player.OnAPChanged.Subscribe(tracking, [this] { OnAPChanged(); });
    player.GetHitpoints()->OnWeDied.Subscribe(tracking, [this] { OnWeDied(); });
    player.GetMovement()->OnMoveChanged.Subscribe(tracking, [this](bool moving) { SetSkillItemsInspectable(!moving); });
    if (const Ref<EntityPet> pet = player.Get<EntityPet>()) {
        // A pet that starts its ability counts as a cast, just like a launched skill.
        pet->OnStateChanged.Subscribe(tracking, [this](MatchPetState state) {
            if (state != MatchPetState::Ability)
                return;
            m_DidCastSkill = true;
            SetSkillItemsInspectable(false);
        });
    }
    RefreshSkillItems();
    m_View.Show();
}

// Lets go of whichever fighter is tracked, whatever is passed in. The selection is cleared before
// Redraw, as ShowSelection reads m_Player whenever a skill is active. m_UsedCompanions is kept, so
// a fighter tracked later doesn't get a spent companion back.
void PlayerSkillsUI::UnTrackPlayer(IEntity*) {
    m_IsFilledAhead = false;
    m_Tracking.reset();
    m_Player = nullptr;
    m_ActiveSkill = nullptr;
    m_Items.clear();
    Redraw();
}

void PlayerSkillsUI::RefreshSkillItems() {
    if (!m_Player)
        return;
    // New items start with all flags off, so the refresh that follows has to set them.
    m_Items = ItemsOf(*m_Player);
    RefreshItemsState();
}

std::vector<SkillItemUI> PlayerSkillsUI::ItemsOf(const IEntity& player) const {
    std::vector<SkillItemUI> items;
    for (const ScriptableSkill* skill : player.GetSkills())
        items.push_back({.Skill = skill});
    for (const CompanionData& data : player.GetCompanions()) {
        if (std::ranges::count(m_UsedCompanions, data.Companion->SummonSkill) == 0)
            items.push_back({.Skill = data.Companion->SummonSkill, .Companion = data.Companion});
    }
    return items;
}

void PlayerSkillsUI::RefreshItemsState() {
    if (!m_Player)
        return;
    const auto isMine = [](const IEntity* entity) { return entity && entity->IsPlayer() && entity->IsMine(); };
    const bool isMyTurn = m_MatchState->IsTurnOf(m_Player->GetId()) && isMine(m_Player.Get());
    // Cleared ahead of the early return, so each refresh with a fighter starts without a cast.
    m_DidCastSkill = false;
    for (SkillItemUI& item : m_Items)
        item.IsMyTurn = false;
    // When neither this turn nor the previous one is the player's, as when one opponent follows
    // another, only the look is refreshed. The turn right after the player's own goes on, to end
    // target mode and reset the buttons.
    if (!isMyTurn && !isMine(m_MatchState->GetEntityOnPrevTurn().Get())) {
        Redraw();
        return;
    }
    m_PlayerSkills->IsTargetMode = false;
    // Drawn once, with whether they can be tapped.
    for (SkillItemUI& item : m_Items)
        item.IsMyTurn = isMyTurn;
    SetSkillItemsInspectable(m_MatchState->PlayState() == MatchPlayState::Free);
}

// Only ever switches buttons off. They come back on through SetSkillItemsInspectable, when the
// play state is free again or move mode starts.
void PlayerSkillsUI::OnAPChanged() {
    if (m_MatchState->PlayState() != MatchPlayState::Free) {
        for (SkillItemUI& item : m_Items)
            item.IsClickable = false;
    }
    Redraw();
}

// Also drops the selection, but doesn't tell MatchPlayerSkills; callers that need target mode
// ended do that themselves. A spectator's buttons stay off whatever is asked. On an opponent's
// turn a button can be clickable and still not available, because IsMyTurn is separate.
void PlayerSkillsUI::SetSkillItemsInspectable(bool available) {
    if (!m_Player)
        return;
    m_ActiveSkill = nullptr;
    for (SkillItemUI& item : m_Items)
        item.IsClickable = available && m_MatchState->PlayState() != MatchPlayState::Spectator;
    Redraw();
}

void PlayerSkillsUI::SkillItemClick(const ScriptableSkill& skill) {
    const SkillItemUI* item = GetSkillItem(skill);
    if (!m_Player || !item || item->IsBarred)
        return;
    // Tapping the selected skill again cancels it. Tapping another available one switches straight
    // over, without passing through move mode. Any other tap gets a notice, for instance on a
    // skill with 2 rounds of cooldown left.
    if (&skill == m_ActiveSkill && item->IsClickable) {
        CancelTargetModeClick();
    } else if (item->IsAvailable()) {
        m_ActiveSkill = &skill;
        m_PlayerSkills->ActivateTargetMode(skill);
        Redraw();
    } else if (const Ref<TimedPopupUI> toasts = Find<TimedPopupUI>()) {
        toasts->LaunchInfo(Strings::AlertCantUseRightNow);
    }
}

void PlayerSkillsUI::CancelTargetModeClick() {
    // Emptied before move mode starts, since that reports back into SetSkillItemsInspectable. With
    // nothing selected this does nothing, so OnPlayStateChanged can call it unconditionally.
    if (std::exchange(m_ActiveSkill, nullptr))
        m_PlayerSkills->ActivateMoveMode(m_DidCastSkill);
}

bool PlayerSkillsUI::IsCompanionUsed(const ScriptableSkill& summonSkill) const {
    // Judged by the missing button, so it is also true while m_Items is empty, before a fighter is
    // tracked or after it is let go.
    return !GetSkillItem(summonSkill);
}

const SkillItemUI* PlayerSkillsUI::GetSkillItem(const ScriptableSkill& skill) const {
    const auto found = std::ranges::find(m_Items, &skill, &SkillItemUI::Skill);
    return found == m_Items.end() ? nullptr : &*found;
}

void PlayerSkillsUI::AllowOnly(const ScriptableSkill* skill) {
    // Unset means no limit, while a stored null matches no skill and so bars every button. Nothing
    // in this class unsets it again.
    m_OnlyAllowed = skill;
    Redraw();
}

void PlayerSkillsUI::OnSkillLaunched(const ScriptableSkill* skill, SceneObject* target) {
    if (!skill || !target)
        return;
    // Only a companion's button goes once used; a plain skill keeps its button and shows its
    // cooldown. The skill is remembered so that ItemsOf leaves it out when the buttons are
    // rebuilt.
    if (std::erase_if(m_Items, [&](const SkillItemUI& item) { return item.Companion && item.Skill == skill; }) > 0)
        m_UsedCompanions.push_back(skill);
    m_DidCastSkill = true;
    SetSkillItemsInspectable(false);
}

void PlayerSkillsUI::OnPlayStateChanged() {
    CancelTargetModeClick();
    m_PlayerSkills->IsTargetMode = false;
    SetSkillItemsInspectable(m_MatchState->PlayState() == MatchPlayState::Free);
}

void PlayerSkillsUI::OnWeDied() {
    m_PlayerSkills->IsTargetMode = false;
    // Has to run while m_Player is still set, as it does nothing without a fighter. The items
    // stay, so the buttons remain on the bar until UnTrackPlayer.
    SetSkillItemsInspectable(false);
    m_Player = nullptr;
    m_Tracking.reset();
}

void PlayerSkillsUI::ShowCard(int skillId, float barX) {
    const ScriptableSkill* skill = SkillCatalog::Instance().Find(skillId);
    if (!m_Player || !skill)
        return;
    m_Card.SetData(*skill, m_Player.Get());
    m_CardView.Set("barX", barX);
    m_CardView.Show();
}

void PlayerSkillsUI::ShowSelection() {
    m_View.Set("aiming", m_ActiveSkill != nullptr);
    if (!m_ActiveSkill)
        return;
    // Needs a tracked fighter: the code that lets go of m_Player clears m_ActiveSkill first. The
    // texts are left as they were when aiming ends.
    m_View.Set({{"aimedName", m_ActiveSkill->Name},
                {"aimedRange", m_ActiveSkill->GetRangeInt(*m_Player)},
                {"aimedDetails", m_ActiveSkill->GetDetailsText(m_Player.Get())}});
}

void PlayerSkillsUI::UpdateItem(SkillItemUI& item, const IEntity& player, int round) const {
    item.IsBarred = m_OnlyAllowed && *m_OnlyAllowed != item.Skill;
    const int lastLaunch = player.GetLauncher()->GetLastLaunchRound(item.Skill->ID);
    // Takes the round as a parameter so that FillAhead can ask for the first round before the
    // match has started.
    item.CooldownLeft =
        item.Skill->IsInCooldown(round, lastLaunch, true) ? item.Skill->GetCooldownLeft(round, lastLaunch) : 0;
    item.HasAP = player.GetCurrentAP() >= item.Skill->APCost;
}

void PlayerSkillsUI::Redraw() {
    if (m_IsFilledAhead)
        return;
    std::vector<ui::Props> skills;
    std::vector<ui::Props> companions;
    for (SkillItemUI& item : m_Items) {
        // Without a fighter only the tutorial's limit can be worked out, so cooldown and action
        // points keep their last values.
        if (m_Player)
            UpdateItem(item, *m_Player, m_MatchState->Round());
        else
            item.IsBarred = m_OnlyAllowed && *m_OnlyAllowed != item.Skill;
        (item.Companion ? companions : skills).push_back(item.ToRow(item.Skill == m_ActiveSkill));
    }
    m_Skills.SetRows(skills);
    m_Companions.SetRows(companions);
    ShowSelection();
}
