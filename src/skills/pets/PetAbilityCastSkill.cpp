/*
 * Rolls for whether a pet casts its skill, and words that chance for the player. `TryLaunch` tests
 * the owner, the roll and the cooldown in turn before it hands the skill to `PetSkillLauncher`;
 * the roll and the description both rest on `GetCastChance`.
 */
#include "skills/pets/PetAbilityCastSkill.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "entities/contracts/IEntity.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "skills/ScriptableSkill.h"
#include "skills/pets/PetSkillLauncher.h"

#include <fmt/format.h>

// At generation 5 with an increase of 0.05 the limit is 0.02 * 5 + 0.05 = 0.15, and a higher roll
// fails. A failed roll or a running cooldown leaves the launcher unused.
bool PetAbilityCastSkill::TryLaunch(IEntity* caster, int generation, float castChanceIncrease) const {
    // A fallen owner stays on the board for its last moments; a cast in its name then would have the dead fight on.
    if (!caster || !caster->IsAlive() || Dice().Value() > GetCastChance(generation) + castChanceIncrease)
        return false;
    const Ref<PetSkillLauncher> launcher = Find<PetSkillLauncher>();
    if (!launcher || launcher->IsInCooldown(m_Skill))
        return false;
    launcher->LaunchSkill(m_Skill, *caster);
    return true;
}

std::string PetAbilityCastSkill::GetDescription(int generation) const {
    Log::Info("[PetAbilityCastSkill] {}", GetCastChance(generation + 1));
    const std::string what = fmt::format("<color=orange>{}</color> at the {}", m_Skill.Name, GetSituationString());
    // The exact comparison works because `std::min` yields precisely 1 once the cap is reached,
    // from generation 50 on.
    if (GetCastChance(generation) == 1)
        return "Casts " + what;
    // Generation 3 shows 6% now and 8% for the next.
    return fmt::format("Has {}% {} <color=#59D473>{}%</color> chance to cast {}",
                       Text::BareDecimal(GetCastChance(generation) * 100, 0),
                       SpriteAssetUtility::GetIcon(AssetMiscIcon::ArrowRight),
                       Text::BareDecimal(GetCastChance(generation + 1) * 100, 0), what);
}

float PetAbilityCastSkill::GetCastChance(int generation) const {
    return std::min(CastChance * static_cast<float>(generation), 1.0f);
}

const std::string& PetAbilityCastSkill::GetIcon() const {
    return m_Skill.Sprite;
}

std::string PetAbilityCastSkill::GetSituationString() const {
    return m_Situation == CastSitutation::MatchStart ? "start of match" : "start of turn";
}
