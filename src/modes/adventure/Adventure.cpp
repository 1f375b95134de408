/*
 * Keeps the player's progress in its own copy of the campaign's regions. A login payload fills in
 * the stars and then the unlocks, after which OnAdventureSetupDone is raised. LaunchStage charges
 * energy and notes the stage and difficulty, which the queries about the launched stage read from
 * then on. CompleteLevelPoint records a better result, saves the whole record of that difficulty
 * and opens what follows. Callers get const data, while changes to a single stage or region go
 * through Edit.
 */
#include "modes/adventure/Adventure.h"

#include "engine/platform/Prefs.h"

#include "contract/FunctionRecords.h"
#include "contract/GameStatics.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/transitions/TransitionID.h"
#include "foundation/transitions/UITransition.h"
#include "items/equipment/Equipment.h"
#include "rewards/energy/GameEnergy.h"
#include "rewards/energy/RefillEnergyUI.h"
#include "rewards/loot/LootTables.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "session/startup/SceneLoader.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// Each difficulty has its own record, and Normal uses the bare key. The others carry the
// enumerator's name, so renaming one would leave its saved stars behind under the old key.
std::string GetBackendSaveKey(Difficulty difficulty) {
    const std::string base = GameStatics::KEY_ADVENTURE_LEVELS;
    return difficulty == Difficulty::Normal ? base : base + "_" + EnumName(difficulty);
}

} // namespace

Adventure::Adventure() : m_Regions(Campaign::Get().Regions) {}

void Adventure::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &Adventure::OnAuthenticated);
}

void Adventure::OnAuthenticated(const CombinedInfo& info) {
    for (AdventureRegionData& region : m_Regions)
        region.ResetStages();
    for (const Difficulty difficulty : kDifficulties)
        LoadStars(difficulty, info.FindReadOnlyData(GetBackendSaveKey(difficulty)).value_or(""));
    // Needs the stars of all regions in place, because a region's start depends on whether the one
    // before it is completed on Normal.
    for (AdventureRegionData& region : m_Regions)
        region.InitStages(IsPreviousRegionCompleted(region.Region));
    OnAdventureSetupDone.Raise();
}

void Adventure::LoadStars(Difficulty difficulty, std::string_view record) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    for (const std::string& entry : GameStatics::SplitEntries(record)) {
        // Field 0 is the stage's ID and field 1 its stars, in the order that SaveCompletedLevels
        // writes them. An entry whose ID matches no stage is dropped, and the next save leaves it
        // out.
        if (const LevelAdventurePoint* stage = GetStage(GameStatics::ParseDataString(entry, 0, 0, kLargest, 0))) {
            const int stars = GameStatics::ParseDataString(entry, 1, 0, kLargest, 0);
            Edit(stage->Region).GetStage(stage->ID)->SetCompleted(difficulty, stars);
        }
    }
}

void Adventure::SaveCompletedLevels(Difficulty difficulty) const {
    // The record is rebuilt in full from the stages in memory, so the stars must be set before
    // this is called.
    std::string record;
    for (const AdventureRegionData& region : m_Regions) {
        for (const LevelAdventurePoint& stage : region.Stages) {
            if (stage.IsCompleted(difficulty))
                record += GameStatics::FormatEntry({stage.ID, stage.GetStars(difficulty)});
        }
    }
    // The gateway sends the record again after a failure, rather than this code: a call with a failure handler of its
    // own would no longer go out with a grant that carries it, and a refusal for good would be refused again without
    // end. Any later write of the key goes out after it, so the record that lands last is the latest.
    Find<BackendAPI>()->CloudUpdatePlayerData(
        GetBackendSaveKey(difficulty), record,
        LogWrite(this, "[Adventure] Levels Save Success", "[Adventure] Failed To Save Levels"), {}, true);
}

bool Adventure::ReturnedFromAdventure() {
    return SceneLoader::PreviousSceneName() == kSceneName;
}

void Adventure::LaunchStage(const LevelAdventurePoint& stage, Difficulty difficulty) {
    UITransition& transition = *Find<UITransition>();
    // A second tap while the cover fades in would pay a second time for the one battle that it loads.
    if (transition.IsRunning())
        return;
    if (!CanLaunch()) {
        // The refill window is optional, but the error popup shows either way, and nothing is
        // charged or noted.
        if (const Ref<RefillEnergyUI> refill = Find<RefillEnergyUI>())
            refill->OpenClick(true);
        Find<TimedPopupUI>()->LaunchError(fmt::format("{} energy required", LaunchEnergyCost));
        return;
    }
    LaunchedDifficulty = difficulty;
    ConsumeLaunchEnergy(stage.ID);
    SetLaunchedStage(stage.ID);
    transition.LaunchFade(true, TransitionID::TransitionInLaunchID, FadeType::Hexagons);
}

void Adventure::SetLaunchedStage(int stageId) {
    LaunchedStageId = stageId;
    Prefs::SetInt(LaunchedPointSaveKey, stageId);
}

Difficulty Adventure::LoadCurrentDifficulty() {
    const int kept = Prefs::GetInt(DifficultySaveKey, 0);
    // A number above Nightmare falls back to Normal instead of being cut to Nightmare, and a
    // negative one becomes 0. A difficulty added after Nightmare would need this bound moved.
    return kept > static_cast<int>(Difficulty::Nightmare) ? Difficulty::Normal
                                                          : static_cast<Difficulty>(std::max(kept, 0));
}

void Adventure::SaveCurrentDifficulty(Difficulty difficulty) {
    Prefs::SetInt(DifficultySaveKey, static_cast<int>(difficulty));
}

// Charges the cost by stage, while CanLaunch compares with the flat LaunchEnergyCost. The two are
// equal now, and must be changed together if stages are to differ in cost.
void Adventure::ConsumeLaunchEnergy(int levelId) {
    Find<GameEnergy>()->SubtractEnergy(GetLaunchEnergyCost(levelId));
}

bool Adventure::CanLaunch() const {
    return Find<GameEnergy>()->CurrentEnergy >= LaunchEnergyCost;
}

int Adventure::GetLaunchedStageStars() const {
    const LevelAdventurePoint* stage = GetLaunchedStage();
    return stage ? stage->GetStars(LaunchedDifficulty) : 0;
}

void Adventure::CompleteLevelPoint(int stars, Difficulty difficulty) {
    // Without a valid launched stage the region falls back to the first one, the lookup there
    // finds nothing, and the result is ignored.
    LevelAdventurePoint* stage = Edit(GetLaunchedLevelRegion()).GetStage(LaunchedStageId);
    if (!stage)
        return;
    // Has to run before SetCompleted, after which a first win can't be told from a repeat. A first
    // win of stage 4 stores 4, winning 4 again keeps it, and a repeat win of stage 2 stores -1.
    if (!stage->IsCompleted(difficulty))
        FirstTimeCompletedStageId = stage->ID;
    else if (FirstTimeCompletedStageId != stage->ID)
        FirstTimeCompletedStageId = -1;

    // An equal result stops here too: 2 stars after 2 neither save nor unlock anything.
    if (stage->IsCompleted(difficulty) && stars <= stage->GetStars(difficulty))
        return Log::Info("[Adventure] Level has already been completed with better result");
    // The stage is marked first because both following calls read it: the save writes only
    // completed stages, and UnlockNextStage returns at once for one that isn't completed.
    stage->SetCompleted(difficulty, stars);
    SaveCompletedLevels(difficulty);
    UnlockNextStage(*stage, difficulty);
    Log::Info("[Adventure] Level completed with {} stars", stars);
}

void Adventure::UnlockNextStage(const LevelAdventurePoint& stage, Difficulty difficulty) {
    if (!stage.IsCompleted(difficulty))
        return;
    AdventureRegionData& region = Edit(stage.Region);
    // Once this succeeds inside the region, nothing else opens. Otherwise the next region, if
    // there is one, gets its first stage on the same difficulty, and this region gets the
    // difficulty above.
    if (region.UnlockNextStage(stage.ID, difficulty))
        return;
    if (const AdventureRegionData* next = GetNextRegionData(region.Region))
        Edit(next->Region).UnlockFirstStage(difficulty);
    region.UnlockDifficultyAbove(difficulty);
}

Obtainables Adventure::GetRewards(int newCompStars, int prevCompStars) {
    Obtainables rewards;
    for (const auto& [reward, stars] : Campaign::Get().StarRewards) {
        // Pays only the thresholds newly crossed. Going from 1 star to 3 grants the rewards for 2
        // and 3, and a result no better than before grants none.
        if (stars > prevCompStars && stars <= newCompStars)
            rewards.push_back(reward);
    }
    return rewards;
}

void Adventure::RollChanceRewards(const LevelAdventurePoint& stage, int maxRewards, Difficulty difficulty,
                                  Callback<const Obtainables&> onSuccess) const {
    // The region names the loot table, and the stage's number within the region is its
    // progression.
    const LootTableRequestData request{.Mode = EnumName(GameMode::Adventure),
                                       .TableId = EnumName(stage.Region),
                                       .Difficulty = static_cast<int>(difficulty),
                                       .MagicFind = Find<Equipment>()->GetStats().MagicFind,
                                       .Progression = GetRegionData(stage.Region).GetStageNumber(stage)};
    Find<LootTables>()->RollLoot(request, maxRewards, std::move(onSuccess));
}

const ObscuredStats& Adventure::GetAdditionalEnemyStats(AdventureStageType levelType, Difficulty difficulty) {
    const DifficultyStats& stats = Campaign::Get().GetStats(difficulty);
    return levelType == AdventureStageType::LevelBoss ? stats.BossStageEnemy : stats.Enemy;
}

const ObscuredStats& Adventure::GetAdditionalEnemyStats(AdventureStageType levelType) const {
    return GetAdditionalEnemyStats(levelType, LaunchedDifficulty);
}

const LevelAdventurePoint* Adventure::GetStage(int id) const {
    for (const AdventureRegionData& region : m_Regions) {
        if (const LevelAdventurePoint* stage = region.GetStage(id))
            return stage;
    }
    return nullptr;
}

AdventureRegion Adventure::GetLaunchedLevelRegion() const {
    const LevelAdventurePoint* stage = GetLaunchedStage();
    // Falls back to the first region's value, so callers get a region even for an unknown stage
    // ID.
    return stage ? stage->Region : AdventureRegion::Dodezi_1;
}

const AdventureRegionData& Adventure::GetRegionData(AdventureRegion region) const {
    const AdventureRegionData* found = FindRegion(region, 0);
    // The fallback needs at least one region in the campaign.
    return found ? *found : m_Regions.front();
}

int Adventure::GetStageNumber() const {
    const LevelAdventurePoint* stage = GetLaunchedStage();
    // An unknown stage gets a number one past StagesPerRegion.
    return stage ? GetLaunchedRegionData().GetStageNumber(*stage) : Campaign::StagesPerRegion + 1;
}

const LevelAdventurePoint& Adventure::GetFrontierStage() const {
    const AdventureRegionData* region = &m_Regions.front();
    // Moves on only while a next region exists, so with everything won it stays on the last one.
    // The second condition also keeps the pointer from becoming null.
    while (region->IsCompleted(Difficulty::Normal) && GetNextRegionData(region->Region))
        region = GetNextRegionData(region->Region);
    return region->Stages[region->GetLastUnlockedStageIndex(Difficulty::Normal)];
}

bool Adventure::IsRegionUnlockStage(int id) const {
    const LevelAdventurePoint* stage = GetStage(id);
    // A boss opens a region unless its own is Zozaro_3 or a bonus region, which IsLastRegion
    // recognises by a required percentage above 0.
    return stage && stage->LevelType == AdventureStageType::LevelBoss && !IsLastRegion(stage->Region);
}

bool Adventure::IsLastRegion(AdventureRegion region) {
    return region == AdventureRegion::Zozaro_3 || GetRequiredPercentage(region) > 0;
}

bool Adventure::IsPreviousRegionCompleted(AdventureRegion region) const {
    const AdventureRegionData* previous = GetPreviousRegionData(region);
    // A region with none before it counts as open.
    return !previous || previous->IsCompleted(Difficulty::Normal);
}

// Counted in whole tenths of a stage: summed as floats, the 0.7 of two stars drifts below the true total, and a
// campaign at exactly half would read 49 % and keep its bonus region locked.
int Adventure::GetProgressPercentage() const {
    int tenths = 0;
    int stages = 0;
    for (const AdventureRegionData& region : m_Regions) {
        if (region.IsBonus())
            continue;
        for (const Difficulty difficulty : kDifficulties) {
            tenths += region.GetCompletedTenths(difficulty);
            // Stages count once per difficulty, to match the tenths added above.
            stages += static_cast<int>(region.Stages.size());
        }
    }
    // Multiplied before dividing: 299 tenths over 60 stages give 2990 / 60 = 49, where dividing
    // first would give 40. The result rounds down, so 100 is reached only with every tenth earned.
    // There must be a region with stages that is not a bonus one, or this divides by zero.
    return 10 * tenths / stages;
}

int Adventure::GetRequiredPercentage(AdventureRegion region) {
    return region == AdventureRegion::MaxCompletion ? 100 : region == AdventureRegion::HalfCompletion ? 50 : 0;
}

bool Adventure::IsReturnMenuBlocked() const {
    // Holds after the first level on Normal until the skill tutorial has been won on Normal.
    return IsLaunchedOnNormalUpTo(FirstLevelId) && !IsLevelCompleted(SkillTutorialLevelId);
}

bool Adventure::IsPlayNextLevelBlocked() const {
    const bool isSkillTutorial = LaunchedStageId == SkillTutorialLevelId && LaunchedDifficulty == Difficulty::Normal;
    // The next stage is sought only within the launched region, so its last stage blocks the
    // button as well.
    return isSkillTutorial || !GetLaunchedRegionData().GetNextStage(LaunchedStageId);
}

bool Adventure::IsLevelCompleted(int id) const {
    const LevelAdventurePoint* stage = GetStage(id);
    return stage && stage->IsCompleted(Difficulty::Normal);
}

bool Adventure::IsLaunchedOnNormalUpTo(int id) const {
    // Compares IDs by size, which relies on the tutorial levels having the lowest ones, 0 to 2.
    return LaunchedStageId <= id && LaunchedDifficulty == Difficulty::Normal;
}

const AdventureRegionData* Adventure::FindRegion(AdventureRegion region, int offset) const {
    // Neighbours are found by enum value, so regions that follow one another must have consecutive
    // values. Stepping off either end gives a value that no region carries, and hence null.
    const auto wanted = static_cast<AdventureRegion>(static_cast<int>(region) + offset);
    const auto found = std::ranges::find(m_Regions, wanted, &AdventureRegionData::Region);
    return found == m_Regions.end() ? nullptr : &*found;
}

AdventureRegionData& Adventure::Edit(AdventureRegion region) {
    // GetRegionData returns a reference into m_Regions, so the pointer difference is the index: 2
    // for the third region. An unknown region therefore edits the first one. The vector must not
    // grow or shrink after construction, as callers hold pointers into it.
    return m_Regions[&GetRegionData(region) - m_Regions.data()];
}
