/*
 * Turns a tap into a target for the skill being aimed. The skill events set and clear
 * m_TargetedSkill, which doubles as the switch for reading touches. FindTarget then prefers a lit
 * tile and falls back on a fighter near the tap, and Tap holds the result to the restricted hex
 * before it raises the event.
 */
#include "board/taps/TargetTap.h"

#include "board/taps/EntityPicker.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "match/referee/MatchState.h"
#include "skills/ScriptableSkill.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "skills/casting/MatchSkillHelper.h"

void TargetTap::OnCreate() {
    BoardTap::OnCreate();
    const Ref<MatchPlayerSkills> skills = Find<MatchPlayerSkills>();
    // Only the address of the skill is kept, so the skill must live until move mode or a change of
    // turn clears it.
    skills->OnTargetModeActivated.Subscribe(this,
                                            [this](const ScriptableSkill& skill, Hex&) { m_TargetedSkill = &skill; });
    skills->OnMoveModeActivated.Subscribe(this, [this] { m_TargetedSkill = nullptr; });
    Find<MatchState>()->OnTurnChanged.Subscribe(this, [this] { m_TargetedSkill = nullptr; });
}

// This hides the base method and does not override it: a call through a BoardTap reference sets
// the same limit without the log line.
void TargetTap::RestrictInput(std::string hexId) {
    Log::Info("[TargetTap] AllowInput: {}", hexId);
    BoardTap::RestrictInput(std::move(hexId));
}

void TargetTap::RestrictAllInput() {
    Log::Info("[TargetTap] RestrictAllInput");
    BoardTap::RestrictAllInput();
}

void TargetTap::OnTapEnded() {
    Log::Info("[TargetTap] Tap");
}

// The skill is dereferenced unchecked here and in FindTarget. BoardTap calls this only after
// IsReading has found it set, within the same touch event.
void TargetTap::Tap(Vec2 worldPosition) {
    const Ref<SceneObject> target = FindTarget(worldPosition);
    if (!target)
        return;
    // A skill cast at fighters is held to the hex of the fighter it hits: a lit ore or object tile has none.
    const bool hasHex = m_TargetedSkill->IsTileSkill() || target->Get<IEntity>();
    // A null hex passes only while no restriction holds, so under a limit to one hex a tap on an
    // object tile with a fighter skill is refused.
    if (IsAllowed(hasHex ? MatchSkillHelper::GetTargetHex(*target) : nullptr))
        OnTargetTapped.Raise(*target);
    else
        Log::Info("[TargetTap] Tap was restricted!");
}

Ref<SceneObject> TargetTap::FindTarget(Vec2 worldPosition) const {
    const ScriptableSkill& skill = *m_TargetedSkill;
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    const Ref<HexComponent> tile = board->GetHexComponent(board->GetHexAt(worldPosition));
    // Lit tiles are tried before the fighters, and need no entity on turn.
    if (tile && tile->IsHighlighted()) {
        // A skill that is not for tiles can still take a lit object tile, provided that it can be
        // cast at enemies.
        if (skill.IsTileSkill() || (tile->GetHex().IsObject() && skill.HasCastableTarget(TargetType::Enemy)))
            return &tile->Object();
    }

    const Ref<IEntity> caster = Find<MatchState>()->GetEntityOnTurn();
    if (!caster)
        return nullptr;
    // Target types are relative to the entity on turn: the same fighter may be an enemy to one
    // caster and an ally to another.
    const Ref<IEntity> entity = PickEntity(
        worldPosition, [&](const IEntity& other) { return skill.HasCastableTarget(other.GetTargetType(*caster)); });
    if (!entity)
        return nullptr;
    // A skill cast at tiles that may also be cast at fighters is cast at the tile under the fighter.
    return skill.IsTileSkill() ? board->GetHexGO(entity->GetHex()) : &entity->Object();
}
