/*
 * Shows a short hint for the current mode, once for each hint, shortly after the match starts.
 * `ShowGuideRoutine` picks the first one that is due, `ShowGuide` records it as seen, and the show
 * and hide routines animate the panel. `m_IsAnimating` keeps those two from running into each
 * other, and a flag in `Prefs` for each id remembers what has been shown across matches.
 */
#include "match/guides/MatchGuides.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "foundation/audio/GameAudio.h"
#include "match/flow/MatchManager.h"
#include "match/referee/MatchState.h"
#include "modes/unlocks/GameModeTracker.h"

namespace {

constexpr float kDelay = 1.3f;

std::string SaveKey(int id) {
    return MatchGuides::GuideSaveKey + std::to_string(id);
}

} // namespace

void MatchGuides::OnCreate() {
    MatchState& match = *Find<MatchState>();
    match.OnMatchStarted.Subscribe(this, [this] { Start(ShowGuideRoutine()); });
    // A hint still shown when the match ends would lie over the finish screen and hide the result and its buttons.
    match.OnMatchEnded.Subscribe(this, [this] {
        StopAllRoutines();
        m_View.Hide();
    });
    m_Close.OnClicked.Subscribe(this, &MatchGuides::HideGuide);
}

void MatchGuides::OnStart() {
    // The id is part of the key saved in `Prefs`: changing it would show the hint again to players
    // who have seen it, and reusing one would suppress a new hint.
    m_GuideItems = {
        {4, GameMode::Adventure, RegionType::Team, "A team mission! Keep your ally alive to win."},
        {5, GameMode::Tower, RegionType::Solo, "Climb up the tower. Reward will be given when you die."},
    };
}

// The order of the list decides, as the first unseen hint that fits is taken. The region counts
// only for adventure team hints, which also need a team match; the tower hint goes by its mode
// alone.
std::optional<MatchGuides::MatchGuideData> MatchGuides::GetNotShownGuide() const {
    const GameMode mode = GameModeTracker::Mode();
    for (const MatchGuideData& guide : m_GuideItems) {
        const bool isForTeams = mode == GameMode::Adventure && guide.Region == RegionType::Team;
        if (!Prefs::Has(SaveKey(guide.ID)) && guide.Mode == mode &&
            (!isForTeams || MatchManager::DescribeCurrent().IsTeam))
            return guide;
    }
    return std::nullopt;
}

// An unknown id gives an empty text.
std::string MatchGuides::GetGuideText(int id) const {
    const auto found = std::ranges::find(m_GuideItems, id, &MatchGuideData::ID);
    return found == m_GuideItems.end() ? std::string() : found->Description;
}

void MatchGuides::ResetGuides() const {
    for (const MatchGuideData& guide : m_GuideItems)
        Prefs::Delete(SaveKey(guide.ID));
}

Routine MatchGuides::ShowGuideRoutine() {
    co_await Seconds(kDelay);
    // Chosen after the delay, so it goes by the state of the match at that moment.
    if (const std::optional<MatchGuideData> guide = GetNotShownGuide())
        ShowGuide(*guide);
    else
        Log::Info("[MatchGuides] No guides left to show!");
}

void MatchGuides::ShowGuide(const MatchGuideData& guide) {
    if (m_IsAnimating)
        return;
    Log::Info("[MatchGuides] Show Guide: {}", guide.ID);
    // Saved before the animation starts, so a hint that is cut short still counts as shown.
    Prefs::SetInt(SaveKey(guide.ID), 1);
    Start(ShowRoutine(guide));
}

// Takes the guide by value: the routine outlives the call that started it, and a reference would
// dangle by the time the text is set.
Routine MatchGuides::ShowRoutine(MatchGuideData guide) {
    m_IsAnimating = true;
    // The text stays empty while the panel moves, and appears only once it has arrived.
    m_GuideText.SetText("");
    m_View.Show();
    GameAudio::PlaySound("notification");
    co_await m_ShowAnimation.PlayToEnd();
    m_GuideText.SetText(guide.Description);
    m_IsAnimating = false;
}

// A click during either animation is ignored, so the panel can be closed only after it has fully
// opened.
void MatchGuides::HideGuide() {
    if (m_IsAnimating)
        return;
    Log::Info("[MatchGuides] Hide Guide");
    Start(HideRoutine());
}

Routine MatchGuides::HideRoutine() {
    m_IsAnimating = true;
    m_GuideText.SetText("");
    co_await m_HideAnimation.PlayToEnd();
    // Hidden only after the animation, which would otherwise play unseen.
    m_View.Hide();
    m_IsAnimating = false;
}
