/*
 * Presents the adventure's card and its map of regions, both filled from Adventure's region data.
 * ShowMap does the opening and closing, either behind a fade through OpenClick or at once through
 * ForceOpen, and both ways raise OnOpened. After a battle, OnStart reopens the map and either
 * announces a newly won region or shows the one just played. The end of the launch transition is
 * handled here too and loads the battle's scene.
 */
#include "modes/adventure/map/AdventureUI.h"

#include "ai/entity/AIEntityTemplate.h"
#include "engine/core/Enum.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/tooltips/TooltipUI.h"
#include "foundation/transitions/TransitionID.h"
#include "foundation/transitions/UITransition.h"
#include "hero/menu/CharacterUI.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/map/AdventureRegionInfoUI.h"
#include "session/startup/SceneLoader.h"

#include <fmt/format.h>

namespace {

// A full score at one difficulty, which is why GetStarsText sets it beside the stars of Normal
// alone.
constexpr int kStarsPerRegion = Campaign::StagesPerRegion * LevelAdventurePoint::kMaxStars;

/// Where the map was left, from 0 to 1: at its start until a region is first opened.
struct MapScroll {
    float Position = 0;
};

std::string GetStarsText(const AdventureRegionData& region) {
    return fmt::format("{} / {}", region.GetStars(Difficulty::Normal), kStarsPerRegion);
}

// Takes the first enemy of the last stage as the boss. A region therefore needs at least one
// stage, and its last stage at least one enemy.
std::string GetBossSprite(const AdventureRegionData& region) {
    return region.Stages.back().Enemies.front().Fighter->GetSprite();
}

} // namespace

void AdventureUI::OnCreate() {
    m_Adventure = Find<Adventure>();
    m_OpenButton.OnClicked.Subscribe(this, [this] { OpenClick(true); });
    m_HeroButton.OnClicked.Subscribe(this, [] { Find<CharacterUI>()->OpenClick(true); });
    Find<CharacterUI>()->OnNewMarksRefreshed.Subscribe(this,
                                                       [this](bool hasNews) { m_View.Set("heroHasNews", hasNews); });
    m_Regions.On("picked", this, [this](int index) {
        Find<AdventureRegionInfoUI>()->ShowRegion(m_Adventure->Regions().at(index).Region, Difficulty::Normal);
    });
    Find<UITransition>()->OnTransitionFinished.Subscribe(this, &AdventureUI::OnTransitionFinished);
    RefreshCard();
}

void AdventureUI::OnStart() {
    if (!Adventure::ReturnedFromAdventure())
        return;
    ForceOpen(true);
    // ShowRegionUnlocked both tests and announces, so the region's panel opens only when there was
    // nothing to announce.
    if (!ShowRegionUnlocked())
        Find<AdventureRegionInfoUI>()->ShowRegion(m_Adventure->GetLaunchedLevelRegion(),
                                                  m_Adventure->LaunchedDifficulty);
}

void AdventureUI::OpenClick(bool open) {
    // Hidden before the fade starts, not when the map itself goes.
    if (!open)
        Find<TooltipUI>()->Hide();
    const auto announce = [this, open] { OnOpened.Raise(open, *this); };
    const auto change = [this, open, announce] {
        ShowMap(open);
        if (open)
            announce();
    };
    // A closed menu counts as gone only once the screen is uncovered.
    const Ref<UITransition> transition = Find<UITransition>();
    if (open)
        transition->FadeOpen({this, change});
    else
        transition->FadeClose({this, change}, {this, announce});
}

void AdventureUI::ForceOpen(bool open) {
    ShowMap(open);
    OnOpened.Raise(open, *this);
}

// ShowMap reads this back at the next opening. Closing the map doesn't save it, so a caller has to
// do so while the view still holds the position.
void AdventureUI::SaveScrollPosition() const {
    AppState<MapScroll>().Position = m_View.Get("scroll").Float();
}

// The event reports other transitions as well, so the id picks out the launch.
void AdventureUI::OnTransitionFinished(int id) {
    if (id != TransitionID::TransitionInLaunchID)
        return;
    OnLevelLaunched.Raise();
    // Forgets the last first win before the next battle. If boss stage 9 was just won for the
    // first time and is then replayed and lost, a leftover 9 would match the launched stage in
    // ShowRegionUnlocked and announce the region again.
    m_Adventure->FirstTimeCompletedStageId = -1;
    SceneLoader::LoadScene(Adventure::kSceneName);
}

void AdventureUI::ShowMap(bool open) {
    m_View.SetVisible(open);
    // The rows stay as they were on closing, since the next opening rebuilds them.
    if (!open)
        return;
    m_View.Call("restoreScroll", {AppState<MapScroll>().Position});
    RefreshRegionComponents();
}

bool AdventureUI::ShowRegionUnlocked() {
    const int stageId = m_Adventure->LaunchedStageId;
    // An earlier stage's first win, on the way to a boss that was already beaten, is no cause to celebrate.
    if (m_Adventure->FirstTimeCompletedStageId != stageId || m_Adventure->LaunchedDifficulty != Difficulty::Normal ||
        !m_Adventure->IsRegionUnlockStage(stageId))
        return false;

    const AdventureRegion region = m_Adventure->GetLaunchedLevelRegion();
    GameAudio::PlaySound("unlock");
    // Carries the region just played, not the one it opens; FreePackRewardUI compares it to decide
    // whether to offer its packs.
    OnNewAreaUIUnlocked.Raise(region);
    return true;
}

void AdventureUI::RefreshCard() {
    const LevelAdventurePoint& stage = m_Adventure->GetFrontierStage();
    const AdventureRegionData& region = m_Adventure->GetRegionData(stage.Region);
    // The place joins the region's name and the stage's number: stage 4 of a region called
    // "Harbor" reads "Harbor 4".
    m_Card.Set({{"place", fmt::format("{} {}", region.Name, region.GetStageNumber(stage))},
                {"stars", GetStarsText(region)},
                {"backdrop", region.Backdrop},
                {"boss", GetBossSprite(region)},
                {"minion", region.Stages.front().Enemies.front().Fighter->GetSprite()}});
    m_Card.Show();
}

void AdventureUI::RefreshRegionComponents() {
    std::vector<ui::Props> rows;
    // Rows keep the order of Regions(), because the picked handler uses a row's index to look its
    // region up there.
    for (const AdventureRegionData& region : m_Adventure->Regions())
        rows.push_back(DescribeRegion(region));
    m_Regions.SetRows(rows);
    m_View.Set("progress", m_Adventure->GetProgressPercentage());
}

ui::Props AdventureUI::DescribeRegion(const AdventureRegionData& region) const {
    const int required = Adventure::GetRequiredPercentage(region.Region);
    // A bonus region opens by overall progress: if 50 percent is required, it is locked at 49 and
    // open at exactly 50. Other regions go by their own unlocking at Normal.
    const bool isLocked = region.IsBonus() ? m_Adventure->GetProgressPercentage() < required
                                           : !region.IsRegionUnlocked(Difficulty::Normal);
    // Also decides "next", which marks the region of the frontier stage only until that region is
    // beaten at Normal.
    const bool isBeaten = region.IsCompleted(Difficulty::Normal);
    return {{"key", EnumName(region.Region)},
            {"name", region.Name},
            {"land", region.Land},
            {"locked", isLocked},
            {"completion", fmt::format("{}%", region.GetProgressPercentage())},
            {"stars", GetStarsText(region)},
            {"beaten", isBeaten},
            {"next", !isBeaten && region.Region == m_Adventure->GetFrontierStage().Region},
            {"color", region.Color},
            {"backdrop", region.Backdrop},
            {"ground", region.Ground},
            {"scenery", region.Scenery},
            {"boss", GetBossSprite(region)}};
}
