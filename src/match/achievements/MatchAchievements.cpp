/*
 * Collects the facts of a match and raises them as one report for the achievements. Two moments
 * trigger it, the end of the match and the completed finish screen, and both go through Trigger
 * with a different trigger value. Listeners subscribe to an event held in the application state,
 * not to this component. The restrictions a match has met are worked out on the spot, and the same
 * table of schools supplies their descriptions.
 */
#include "match/achievements/MatchAchievements.h"

#include "entities/contracts/IEntity.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "hero/pets/Pets.h"
#include "hud/finish/MatchFinishUI.h"
#include "hud/skillbar/PlayerSkillsUI.h"
#include "match/finish/MatchFinish.h"
#include "match/flow/MatchManager.h"
#include "match/referee/MatchState.h"
#include "modes/unlocks/GameModeTracker.h"
#include "skills/ScriptableSkill.h"

namespace {

struct Reports {
    Event<const AchievementUpdateData&> OnReported;
};

// Read in both directions: to test the hero's skills and to word the restriction. A new school
// added here is covered by both.
constexpr std::pair<AchievementRestriction, SkillSubType> kSchools[] = {
    {AchievementRestriction::OnlyLightSkills, SkillSubType::Light},
    {AchievementRestriction::OnlyDarkSkills, SkillSubType::Dark},
    {AchievementRestriction::OnlyVoidSkills, SkillSubType::Void},
};

// Lists the restrictions this match has met, so an achievement can be checked by looking for its
// own in the list.
std::vector<AchievementRestriction> GetPassedRestrictions(Ref<IEntity> hero) {
    // None is included in every report, so achievements without a restriction need no special
    // case.
    std::vector passed{AchievementRestriction::None};
    // Goes by the pet selected at the time of the report.
    if (!Find<Pets>()->SelectedPet())
        passed.push_back(AchievementRestriction::NoPet);
    if (!Find<PlayerSkillsUI>()->HasUsedCompanions())
        passed.push_back(AchievementRestriction::NoCompanions);
    // Without a hero there are no skills to examine, so no school restriction is passed. Those on
    // pets and companions, already tested above, still count.
    if (!hero)
        return passed;
    for (const auto& [restriction, school] : kSchools) {
        // One skill of another school is enough to fail: two Light skills pass OnlyLightSkills,
        // while one Light and one Dark pass none of the three.
        if (std::ranges::all_of(hero->GetSkills(), [&](const auto* skill) { return skill->SubType == school; }))
            passed.push_back(restriction);
    }
    return passed;
}

} // namespace

Event<const AchievementUpdateData&>& MatchAchievements::OnReported() {
    return AppState<Reports>().OnReported;
}

// None, and any restriction that is neither handled above nor in kSchools, gives an empty text, so
// the result can be appended to a description without a test.
std::string MatchAchievements::GetRestrictionDesc(AchievementRestriction restriction) {
    if (restriction == AchievementRestriction::NoPet)
        return " without a pet";
    if (restriction == AchievementRestriction::NoCompanions)
        return " without using companions";
    for (const auto& [only, school] : kSchools) {
        if (only == restriction)
            return " using only " + SpriteAssetUtility::GetSkillIcon(ScriptableSkill::ConvertSubType(school)) +
                   " skills";
    }
    return {};
}

void MatchAchievements::OnCreate() {
    // The two subscriptions give a match up to two reports. Listeners must tell them apart by
    // Trigger, or they would count one match twice.
    Find<MatchState>()->OnMatchEnded.Subscribe(this,
                                               [this](bool win) { Trigger(AchievementTrigger::OnMatchEnded, win); });
    Find<MatchFinishUI>()->OnShowUICompleted.Subscribe(
        this, [this](bool win) { Trigger(AchievementTrigger::OnRolledLoot, win); });
}

// Everything is read again for each trigger and nothing is kept from the first report, so the two
// may differ, for instance in the hero.
void MatchAchievements::Trigger(AchievementTrigger trigger, bool win) {
    const Ref<IEntity> hero = Find<MatchState>()->GetMyAlivePetPlayerEntity();
    const MatchDescription description = MatchManager::DescribeCurrent();
    // PlayerEntity is null when no hero was found above, so listeners must test it before use.
    // PassedRestrictions is computed from that same hero, which keeps the two in agreement.
    OnReported().Raise({.Trigger = trigger,
                        .GameMode = GameModeTracker::Mode(),
                        .PlayerEntity = hero,
                        .IsWin = win,
                        .Difficulty = static_cast<int>(description.Difficulty),
                        .LevelId = description.LevelId,
                        .Score = description.Score,
                        .PassedRestrictions = GetPassedRestrictions(hero),
                        .Rewards = Find<MatchFinish>()->MatchRewards});
}
