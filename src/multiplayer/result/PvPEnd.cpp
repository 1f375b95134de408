/*
 * Fills and plays the screen that closes a duel. OnStart reads the result of the previous match
 * and drives the rest in order: it adds the experience locally, works out the tokens to show,
 * fills the view with the ratings or with a friendly outcome, shows it, and starts the routine
 * that plays the opening and the experience bar. The facts of the match come from RankedMatchData,
 * which must still describe the finished match while the screen is up, as the report button reads
 * it too.
 */
#include "multiplayer/result/PvPEnd.h"

#include "contract/RankedRules.h"
#include "engine/core/Enum.h"
#include "engine/text/Markup.h"
#include "entities/equipment/HeroSprite.h"
#include "foundation/audio/GameAudio.h"
#include "hero/barber/Barber.h"
#include "hud/finish/MatchEndEloUI.h"
#include "items/equipment/Equipment.h"
#include "liveops/levels/Levels.h"
#include "multiplayer/feed/EventFeed.h"
#include "multiplayer/leagues/PvpLeagues.h"
#include "multiplayer/ranked/EloScore.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/tokens/PvpTokens.h"
#include "session/gateway/BackendAPI.h"
#include "session/player/PlayerData.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"

#include <fmt/format.h>

// Does not ask whether the match was ranked; GrantLocalExperience does that before it calls.
int PvPEnd::GetExperience(MatchResult result) {
    switch (result) {
    case MatchResult::Win:
        return kRankedWin.Experience;
    case MatchResult::Draw:
        return kRankedDraw.Experience;
    case MatchResult::Lose:
        return kRankedLoss.Experience;
    default:
        return 0;
    }
}

void PvPEnd::OnCreate() {
    m_ContinueButton.OnClicked.Subscribe(this, [] { SceneLoader::LoadScene(SceneNames::MainMenu); });
    m_ReportButton.OnClicked.Subscribe(this, &PvPEnd::ReportClick);
}

void PvPEnd::OnStart() {
    SceneLoader::RefreshSceneName();
    const MatchResult result = RankedMatchData::GetPreviousMatchResult();
    // A draw gets the defeat music, and so does a match without a result.
    GameAudio::PlayMusic(result == MatchResult::Win ? "music-victory" : "music-defeat");

    // Has to come before the tokens, which are shown only if experience was gained.
    const LevelData levelData = GrantLocalExperience(result);
    // Only shown: the wallet's copy follows the server's grant when the arena next reads the balances. Without a
    // result, or after a friendly duel, the server grants nothing, and the wallet's answer would tell of tokens never
    // paid.
    const int tokens = levelData.ExperienceGained > 0 ? Find<PvpTokens>()->GetGainedTokensLocal(result) : 0;
    m_View.Set({{"result", EnumName(result)}, {"tokens", fmt::format("+{}", tokens)}});
    m_Hero.Set("sprite", HeroSprite::Compose(Find<Barber>()->CurrentVisuals, Find<Equipment>()->GetEquippedItems()));
    // Either branch sets the header and the league fields, and does so before Show, so the view
    // does not appear half filled.
    RankedMatchData::IsRanked() ? ShowRatings(result) : ShowFriendlyOutcome(result);
    m_View.Show();
    if (result == MatchResult::Win)
        m_Hero.Call("play", {"cheer"});
    Start(PlayOut(levelData));

    if (result == MatchResult::Win && RankedMatchData::IsRealPvp())
        SendChatEvent();
}

LevelData PvPEnd::GrantLocalExperience(MatchResult result) {
    Levels& levels = *Find<Levels>();
    // Copied before AddExperience, so the slider receives the level as it stood before this match,
    // together with the gain.
    LevelData levelData = levels.GetCurrentLevelData();
    // The server pays nothing for a friendly duel, so nothing is shown as paid.
    levelData.ExperienceGained = RankedMatchData::IsRanked() ? GetExperience(result) : 0;
    levels.AddExperience(levelData.ExperienceGained, false);
    return levelData;
}

void PvPEnd::ShowRatings(MatchResult result) {
    const EloScore& elo = *Find<EloScore>();
    const GameMode mode = RankedMatchData::GetGameMode();
    const int rating = elo.GetEloScore(mode);
    // A draw takes the present rating for both figures, so the player's side shows no change.
    const int before = result == MatchResult::Draw ? rating : elo.GetPreviousElo(mode);
    const int opponent = RankedMatchData::GetOpponentElo();
    // The opponent's second rating is worked out here, from the player's rating before the match.
    // Passing `rating` instead would count this match's change twice.
    Find<MatchEndEloUI>()->Show(result, {Find<PlayerData>()->PlayerName(), before, rating},
                                {RankedMatchData::GetOpponentName(), opponent,
                                 EloScore::GetEloRating(opponent, before, result == MatchResult::Lose)});

    // Promotion compares leagues, not ratings: a gain within one league leaves `promoted` false,
    // and so does a fall. This needs the league values to rise with rank.
    const PvpLeague& league = PvpLeagues::GetLeague(rating);
    m_View.Set({{"header", RankedMatchData::GetTitle(mode, true)},
                {"league", EnumName(league.League)},
                {"leagueIcon", league.Icon},
                {"promoted", league.League > PvpLeagues::GetLeagueType(before)}});
}

// Who won, and none of the ratings, which the server has left as they were.
void PvPEnd::ShowFriendlyOutcome(MatchResult result) {
    const std::string player = Find<PlayerData>()->PlayerName();
    const std::string opponent = RankedMatchData::GetOpponentName();
    const std::string outcome = result == MatchResult::Win    ? fmt::format("{} defeated {}", player, opponent)
                                : result == MatchResult::Lose ? fmt::format("{} defeated {}", opponent, player)
                                : result == MatchResult::Draw ? fmt::format("{} and {} drew", player, opponent)
                                                              : "";
    const PvpLeague& league = PvpLeagues::GetLeague(Find<EloScore>()->GetEloScore(RankedMatchData::GetGameMode()));
    // One answer picks both the title and the note, so the two cannot give different reasons.
    const bool isDayOver = RankedMatchData::IsDayWithOpponentOver();
    m_View.Set({{"header", RankedMatchData::GetTitle(RankedMatchData::GetGameMode(), isDayOver)},
                {"friendly", true},
                {"friendlyOutcome", outcome},
                {"friendlyNote", isDayOver ? "You have played your ranked duels with this player for today: no rating "
                                             "is won or lost"
                                           : "A friendly duel: no rating is won or lost"},
                {"league", EnumName(league.League)},
                {"leagueIcon", league.Icon},
                {"promoted", false}});
}

// The level data is taken by value because the routine goes on after OnStart has returned. The
// slider is filled before the opening clip and launched after it, so it is in place while the
// screen opens and starts to move once the clip has ended.
Routine PvPEnd::PlayOut(LevelData levelData) {
    m_ExpSliderUI.Show(levelData);
    co_await m_Open.PlayToEnd();
    co_await m_ExpSliderUI.Launch(levelData);
}

void PvPEnd::SendChatEvent() {
    // The names are escaped because they stand between colour tags, where markup in a name could
    // change the look of the line.
    EventFeed::QueueEvent(fmt::format("<color=green>{}</color> defeated <color=red>{}</color>",
                                      Markup::Escape(Find<PlayerData>()->PlayerName()),
                                      Markup::Escape(RankedMatchData::GetOpponentName())),
                          Rarity::Heroic);
}

void PvPEnd::ReportClick() {
    BackendAPI::SendEvent("player_reported", RankedMatchData::GetOpponentBackendId());
    // Hidden after the first click, so one showing of the screen sends one report at most.
    m_ReportButton.SetVisible(false);
}
