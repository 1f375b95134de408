/*
 * Plays one side-mode entry to its result by stepping the engine inside the constructor. Launch
 * starts the entry, Follow subscribes to the match once it has started, and GiveUpIfEndless
 * surrenders a fight that goes on too long or a climb that has reached its last floor. The event
 * handlers set the result and the time of the last progress, and the constructor's loop reads
 * both, so the run is over or stalled by the time the object exists.
 */
#include "bench/ModeRun.h"

#include "drive/Choices.h"
#include "engine/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "hud/finish/MatchFinishUI.h"
#include "match/series/SeriesMatchManager.h"
#include "modes/challenge/QuickChallenge.h"
#include "modes/choice/ChoiceUI.h"
#include "modes/draft/DraftMode.h"
#include "modes/gods/GodFights.h"
#include "modes/raids/Raids.h"
#include "modes/tower/TowerOfPower.h"
#include "session/startup/SceneLoader.h"

namespace {

constexpr double kStallSeconds = 60;
constexpr int kMostRoundsInAFight = 40;

void Launch(const ModeRun::Entry& entry) {
    switch (entry.Mode) {
    case GameMode::Challenge:
        return Find<QuickChallenge>()->Launch(ChallengeCatalog::Get().Opponents.at(entry.Index), entry.Difficulty);
    case GameMode::Raid:
        return Find<Raids>()->LaunchRaid(Raids::GetRaids().at(entry.Index));
    case GameMode::GodFight:
        return Find<GodFights>()->Launch(GodFights::GetFights().at(entry.Index));
    case GameMode::Draft:
        return Find<DraftMode>()->Launch();
    case GameMode::Tower:
        return SceneLoader::LoadScene(TowerOfPower::kSceneName);
    default:
        throw std::invalid_argument(EnumName(entry.Mode) + " is no side mode");
    }
}

} // namespace

// A challenge gets one entry for each opponent and difficulty, so two opponents and three
// difficulties would give six. Other modes get Normal entries alone, one for each raid or god
// fight, and a single one where there is no list to index.
std::vector<ModeRun::Entry> ModeRun::GetEntries(GameMode mode) {
    const size_t count = mode == GameMode::Challenge  ? ChallengeCatalog::Get().Opponents.size()
                         : mode == GameMode::Raid     ? Raids::GetRaids().size()
                         : mode == GameMode::GodFight ? GodFights::GetFights().size()
                                                      : 1;
    std::vector<Entry> entries;
    for (int index = 0; index < static_cast<int>(count); ++index) {
        for (const Difficulty difficulty : EnumValues<Difficulty>()) {
            if (difficulty == Difficulty::Normal || mode == GameMode::Challenge)
                entries.push_back({mode, index, difficulty});
        }
    }
    return entries;
}

ModeRun::ModeRun(const Entry& entry, int lastFloor) : m_Match(Find<MatchState>()), m_LastProgress(Time::RealNow()) {
    Launch(entry);
    while (!m_HasEnded && !IsStalled) {
        Engine::Current().Step();
        // m_Match first holds whatever match stood before the launch and later the one being
        // followed, so an old match is passed over and a new one is subscribed to just once.
        if (const Ref<MatchState> match = Find<MatchState>(); match && match != m_Match && match->IsMatchStarted())
            Follow(*match);
        if (const Ref<ChoiceUI> choice = Find<ChoiceUI>(); choice && choice->GetOpenCount() > 0)
            choice->Pick(FindNeededCard().value_or(Dice().Range(0, choice->GetOpenCount())));
        GiveUpIfEndless(lastFloor);
        // After the launch only a change of turn renews m_LastProgress, so a launch that brings no
        // turn within 60 seconds counts as stalled too.
        IsStalled = Time::RealNow() - m_LastProgress > kStallSeconds;
    }
}

void ModeRun::Follow(MatchState& match) {
    m_Match = &match;
    m_Fight.emplace();
    Reached = std::max(1, MatchManager::DescribeCurrent().Score);
    match.OnTurnChanged.Subscribe(this, [this] { m_LastProgress = Time::RealNow(); });
    Find<MatchFinishUI>()->OnShown.Subscribe(this, [this](bool isWon) {
        IsWon = isWon;
        m_HasEnded = true;
    });
    if (const Ref<SeriesMatchManager> series = Find<SeriesMatchManager>()) {
        series->OnFightBegun.Subscribe(this, [this](int number) {
            Reached = number;
            // The limit on rounds holds for each fight of a series, so it has to count from the
            // round in which this one began.
            m_FightBeganInRound = m_Match->Round();
        });
    }
}

void ModeRun::GiveUpIfEndless(int lastFloor) {
    if (!m_Fight || m_Fight->HasEnded())
        return;
    // A fight that began in round 3 is given up in round 44, the first whose difference, 41, is
    // above 40.
    IsUndecided = m_Match->Round() - m_FightBeganInRound > kMostRoundsInAFight;
    if (IsUndecided || Find<TowerOfPower>()->CurrentFloor >= lastFloor)
        Find<SingleplayerMatchState>()->Surrender();
}
