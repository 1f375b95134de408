/*
 * Shows one region's stages, loot and region reward for a chosen difficulty, and passes launches
 * and claims on. ShowRegion picks the region and difficulty, and Refresh redraws the panel from
 * these two, so the other handlers need a region to have been shown first. The region data belongs
 * to Adventure and is only pointed to. Claims are answered later through a callback, which redraws
 * the reward alone.
 */
#include "modes/adventure/map/AdventureRegionInfoUI.h"

#include "ai/entity/AIEntityTemplate.h"
#include "engine/core/Enum.h"
#include "engine/text/Text.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ModularPopupUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "foundation/tooltips/TooltipUI.h"
#include "hero/skills/Skills.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/AdventureProgression.h"
#include "modes/adventure/map/AdventureUI.h"
#include "modes/launch/ModeLoot.h"
#include "rewards/loot/LootTables.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "rewards/presentation/ObtainItemUI.h"

#include <algorithm>
#include <fmt/format.h>

void AdventureRegionInfoUI::OnCreate() {
    m_Adventure = Find<Adventure>();
    // Opening the map hides the panel at once, without the closing clip.
    Find<AdventureUI>()->OnOpened.Subscribe(this, [this] { m_Panel.Hide(); });
    m_Close.OnClicked.Subscribe(this, &AdventureRegionInfoUI::HideInfo);
    m_Claim.OnClicked.Subscribe(this, &AdventureRegionInfoUI::ClaimClick);
    m_Stages.On("launch", this, &AdventureRegionInfoUI::LaunchClick);
    m_Stages.On("inspect", this, &AdventureRegionInfoUI::InspectEnemy);
    m_DifficultyDropdown.On("picked", this, &AdventureRegionInfoUI::SetDifficulty);

    std::vector<std::string> names;
    // The options follow the order of kDifficulties, because SetDifficulty uses the picked index
    // to look up the difficulty there.
    for (const Difficulty difficulty : kDifficulties)
        names.push_back(EnumName(difficulty));
    m_DifficultyDropdown.Set("options", names);
}

void AdventureRegionInfoUI::ShowRegion(AdventureRegion region, Difficulty difficulty) {
    const AdventureRegionData& data = m_Adventure->GetRegionData(region);
    // Checked before anything changes, so a locked region leaves the panel and the current
    // selection as they were.
    if (!CheckUnlocked(data))
        return;
    m_Region = &data;
    m_Difficulty = difficulty;
    // A PlayHide still waiting for its clip would otherwise hide the panel again after it has been
    // shown.
    StopAllRoutines();
    Find<AdventureUI>()->SaveScrollPosition();
    m_Panel.Show();
    Refresh();
    m_HideClip.Stop();
    m_ShowClip.Play();
    GameAudio::PlaySound("panel-open");
    OnOpened.Raise(true);
}

// Listeners hear of the closing right away, without waiting for the clip to end. Running routines
// are stopped first, so that repeated calls leave just one hide pending.
void AdventureRegionInfoUI::HideInfo() {
    StopAllRoutines();
    Start(PlayHide());
    Find<TooltipUI>()->Hide();
    OnOpened.Raise(false);
}

Routine AdventureRegionInfoUI::PlayHide() {
    // The panel has to stay visible until the clip ends, or the animation would not be seen.
    co_await m_HideClip.PlayToEnd();
    m_Panel.Hide();
}

bool AdventureRegionInfoUI::CheckUnlocked(const AdventureRegionData& region) const {
    // The overall percentage is tested first, as it has its own message. Reaching it exactly is
    // enough: with 50 required, 49 is refused and 50 goes on to the check of the first Normal
    // stage.
    if (const int required = Adventure::GetRequiredPercentage(region.Region);
        m_Adventure->GetProgressPercentage() < required) {
        const std::string text = fmt::format("Complete adventure {}% to unlock this bonus level", required);
        Find<ModularPopupUI>()->Show("Region locked", text, "OK", "Cancel");
        return false;
    }
    if (!region.IsRegionUnlocked(Difficulty::Normal)) {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertLocked);
        return false;
    }
    return true;
}

void AdventureRegionInfoUI::SetDifficulty(int difficulty) {
    m_Difficulty = kDifficulties.at(difficulty);
    // Normal is a valid fallback because ShowRegion lets in only regions that are open on it. The
    // Refresh below then also sets the dropdown back to Normal.
    if (!m_Region->IsRegionUnlocked(m_Difficulty)) {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertBeatPreviousDifficulty);
        m_Difficulty = Difficulty::Normal;
    }
    Refresh();
}

void AdventureRegionInfoUI::LaunchClick(int index) {
    // The stage is fixed at the click, but the difficulty is read from the member when the launch
    // runs, which may be after the warning has been answered.
    const auto launch = [this, stage = &m_Region->Stages.at(index)] { m_Adventure->LaunchStage(*stage, m_Difficulty); };
    // With a skill selected the battle starts directly; with none, the launch is handed to the
    // warning popup as its callback.
    if (!Find<Skills>()->SelectedSkillIds.empty())
        return launch();
    Find<ModularPopupUI>()->Show("Warning", "You have no skills selected. You can activate skills from the hero menu.",
                                 "Battle", Strings::Abandon, {this, launch});
}

void AdventureRegionInfoUI::ClaimClick() {
    const auto onResult = [this](bool success, const Obtainable& reward) {
        if (success)
            Find<ObtainItemUI>()->ShowObtained(reward);
        else
            Find<TimedPopupUI>()->LaunchError(Strings::AlertFailedToClaimReward);
        RefreshRegionReward();
    };
    // Disabled while the server decides, so that a second click cannot send another claim.
    // RefreshRegionReward enables it again after either answer; on success the region already
    // reads as claimed by then, so the button disappears, while a refusal leaves it there for
    // another try.
    m_Claim.SetInteractable(false);
    Find<AdventureProgression>()->ClaimRegionReward(m_Region->Region, {this, onResult});
}

// The arguments are the stage's index, the enemy's index within it, and the name of the widget
// beside which the tooltip goes. If that widget cannot be located, an empty rectangle is used.
void AdventureRegionInfoUI::InspectEnemy(const ui::Value::Array& arguments) const {
    const LevelAdventurePoint& stage = m_Region->Stages.at(arguments.at(0).Int());
    const AIEntityTemplate& enemy = *stage.Enemies.at(arguments.at(1).Int()).Fighter;
    // Adds up the template's own limits, its base stats and the bonus for this stage type on the
    // shown difficulty, so the same enemy shows other numbers when that bonus differs.
    ObscuredStats stats;
    stats.MaxHP = enemy.MaxHP;
    stats.MaxAP = enemy.MaxAP;
    stats.MaxMP = enemy.MaxMP;
    stats.Add(enemy.BaseStats);
    stats.Add(Adventure::GetAdditionalEnemyStats(stage.LevelType, m_Difficulty));

    std::vector<TooltipData> paragraphs{{"Enemy", stats.ToEntityTextIconString()}};
    if (!enemy.InfoString.empty())
        paragraphs.push_back({"Info", enemy.InfoString});
    Find<TooltipUI>()->Show({enemy.Name}, paragraphs, ui::Locate(arguments.at(2).Text()).value_or(Rect{}));
}

void AdventureRegionInfoUI::Refresh() {
    m_Panel.Set({{"name", m_Region->Name},
                 {"description", m_Region->Description},
                 {"glow", m_Region->Color},
                 {"regionType", EnumName(m_Region->GetRegionType())},
                 {"ally", m_Region->Ally ? m_Region->Ally->GetHeadSprite() : ""},
                 {"lootRate", ModeLoot::GetLootRateText(m_Difficulty)}});
    m_DifficultyDropdown.Set("current", static_cast<int>(m_Difficulty));
    RefreshRewardItems();
    RefreshRegionReward();

    std::vector<ui::Props> rows;
    for (const LevelAdventurePoint& stage : m_Region->Stages)
        rows.push_back(DescribeStage(stage));
    m_Stages.SetRows(rows);
    // Scrolls only after the rows are set, since the index refers to the new list. It brings up
    // the furthest stage that the player has opened on this difficulty.
    m_Stages.ScrollTo(m_Region->GetLastUnlockedStageIndex(m_Difficulty));
}

// Star rewards go first, ordered by the stars they need, and the region's loot table follows. The
// cut at MaxRewards therefore drops table loot first: 3 star rewards leave room for 13 table
// items.
void AdventureRegionInfoUI::RefreshRewardItems() {
    std::vector<PossibleLoot> items;
    for (const auto& [reward, stars] : Campaign::Get().StarRewards)
        items.push_back({.Item = reward, .Stars = stars});
    std::ranges::stable_sort(items, {}, &PossibleLoot::Stars);

    // An item's line names its first stage only beside a chance, a skill's always. Stages count from 1: a row that
    // drops from the start has a Min of 0, or -1 without a bound, which would name a stage that is not there.
    const auto minStage = [difficulty = static_cast<int>(m_Difficulty)](const LootTableItem& row) -> std::string {
        const Obtainable item = Find<ObtainableItems>()->GetItem(row);
        // A row for which no item is found counts as something other than a skill, so its line
        // depends on the chance alone.
        const bool isSkill = item && item->GetKind() == ObtainableKind::Skill;
        if (!isSkill && Find<LootTables>()->GetLootChance(row, difficulty) == LootData::kNoChance)
            return "";
        return fmt::format("\nMin stage: {}", std::max(1, row.Min));
    };
    std::ranges::move(PossibleLootUI::FromTable(EnumName(GameMode::Adventure), EnumName(m_Region->Region),
                                                static_cast<int>(m_Difficulty), minStage),
                      std::back_inserter(items));
    // The minimum matters because resize would otherwise pad a shorter list with empty entries.
    items.resize(std::min<size_t>(items.size(), MaxRewards));
    m_RewardItems.SetItems(std::move(items));
}

void AdventureRegionInfoUI::RefreshRegionReward() {
    const bool isClaimed = Find<AdventureProgression>()->IsRegionRewardClaimed(m_Region->Region);
    // The reward depends on the last Normal stage, whatever difficulty the panel is showing.
    const bool isEarned = m_Region->IsCompleted(Difficulty::Normal);
    m_Panel.Set({{"reward", Campaign::Get().RegionReward->GetIcon()}, {"rewardClaimed", isClaimed}});
    m_Claim.SetVisible(isEarned && !isClaimed);
    // Undoes the lock that ClaimClick puts on the button.
    m_Claim.SetInteractable(true);
}

ui::Props AdventureRegionInfoUI::DescribeStage(const LevelAdventurePoint& stage) const {
    std::vector<ui::Props> enemies;
    for (const EnemySpawnPoint& enemy : stage.Enemies) {
        // The frame goes by the fighter's own type and the row's "boss" flag by the stage's type,
        // so the two are independent of each other.
        const Rarity frame = enemy.Fighter->Type == EntityType::Boss ? Rarity::Heroic : Rarity::Common;
        enemies.push_back({{"face", enemy.Fighter->GetHeadSprite()}, {"rarity", static_cast<int>(frame)}});
    }
    return {{"title", fmt::format("Stage {}", m_Region->GetStageNumber(stage))},
            {"name", stage.Name},
            {"unlocked", stage.IsUnlocked(m_Difficulty)},
            {"boss", stage.LevelType == AdventureStageType::LevelBoss},
            {"stars", stage.GetStars(m_Difficulty)},
            {"cost", std::to_string(Adventure::LaunchEnergyCost)},
            {"enemies", enemies}};
}
