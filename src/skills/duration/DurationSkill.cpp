/*
 * Stores what a lasting skill changes and says, then plays it back at launch. Constructors of
 * subclasses fill the stat changes and the lines through the Change helpers and Announce; launches
 * only read them, so one skill object can serve many casts. The server half applies the stats and
 * the client half shows the visual.
 */
#include "skills/duration/DurationSkill.h"

#include "engine/content/Content.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/stats/ObscuredStats.h"
#include "skills/text/SkillStringUtility.h"

#include <fmt/format.h>

// Content without a Duration gets 1001, one above the limit, which marks the effect as endless.
DurationSkill::DurationSkill(const ContentNode& node)
    : ScriptableSkill(node),
      Duration(node.Get("Duration", kLongestDuration + 1)),
      m_PersistentEffect(SkillEffect::Read(node, "PersistentEffect", GetRamp())) {}

DetailPieces DurationSkill::GetDetailsPieces(const IEntity* caster) const {
    DetailPieces pieces;
    if (std::string lead = GetLeadPiece(caster); !lead.empty())
        pieces.push_back(std::move(lead));
    // An endless effect still adds an empty piece, because GetDetailIntentIndex counts this slot.
    pieces.push_back(Duration > kLongestDuration ? "" : fmt::format("Duration effect: {} rounds", Duration));
    pieces.insert(pieces.end(), m_EffectPieces.begin(), m_EffectPieces.end());
    return pieces;
}

void DurationSkill::OnServerLaunch(const SkillLaunch& launch) const {
    for (const auto& [stat, amount] : m_StatChanges)
        launch.TargetEntity()->GetStats()->TriggerEvent(stat, amount);
}

void DurationSkill::OnClientLaunch(const SkillLaunch& launch) const {
    CreatePersistentEffect(*launch.Target);
}

void DurationSkill::OnSinglePlayerLaunch(const SkillLaunch& launch) const {
    // Either condition leaves the order to the base class. Otherwise the stats must change first,
    // and both calls are virtual, so a subclass's hit runs here too.
    if (m_StatChanges.empty() || m_EffectBeforeChange)
        return ScriptableSkill::OnSinglePlayerLaunch(launch);
    OnServerLaunch(launch);
    OnClientLaunch(launch);
}

void DurationSkill::CreatePersistentEffect(SceneObject& target) const {
    m_PersistentEffect.Play(target, {.Height = SkinOffset, .FollowsTarget = true});
}

void DurationSkill::ChangeDamage(DamageType type, float fraction) {
    // Types other than Magical all change PhysicalDamage.
    ChangeStat(type == DamageType::Magical ? Stat::MagicalDamage : Stat::PhysicalDamage, fraction);
    Announce(SkillStringUtility::GetDamagePerString(fraction, type));
}

void DurationSkill::ChangeHealing(int amount) {
    ChangeStat(Stat::Healing, static_cast<float>(amount));
    Announce(SkillStringUtility::GetHealAmountString(amount));
}

void DurationSkill::ChangeRange(int amount) {
    ChangeStat(Stat::Range, static_cast<float>(amount));
    Announce(SkillStringUtility::GetRangeString(amount, amount < 0));
}
