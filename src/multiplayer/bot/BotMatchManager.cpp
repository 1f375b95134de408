/*
 * Builds and leaves a match against a bot. SetUpMatch creates the map, spawns the hero and a bot
 * chosen by league, fills the stats panel and then starts the match. What is known of the opponent
 * travels through RankedMatchData, which ChooseBot writes and IntroduceDuelists reads.
 */
#include "multiplayer/bot/BotMatchManager.h"

#include "ai/roster/AIOpponents.h"
#include "board/layouts/GameMaps.h"
#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "contract/RankedRules.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "foundation/transitions/TransitionID.h"
#include "hero/avatars/Avatars.h"
#include "hud/inspection/MatchEntityStatsUI.h"
#include "match/referee/SingleplayerMatchState.h"
#include "multiplayer/leagues/PvpLeagues.h"
#include "multiplayer/ranked/EloScore.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"

namespace {

constexpr int kBotEloSpread = 30;
constexpr const char* kBotAvatarId = "0";

const AIEntityTemplate& ChooseBot() {
    // The league comes from the classic rating, whichever mode was launched.
    const int rating = Find<EloScore>()->GetEloScore(GameMode::Multiplayer_Classic);
    const AIEntityTemplate& bot = AIOpponents::Get().GetRandomOpponent(PvpLeagues::GetLeagueType(rating));
    // The rating is made up from the template's minimum, raised to kBotMinElo if lower, plus a
    // roll. If the higher of the two is 1200 and the roll is 12, the opponent is saved with 1212.
    RankedMatchData::SaveOpponentElo(std::max(bot.MinElo, kBotMinElo) + Dice().Range(0, kBotEloSpread));
    RankedMatchData::SaveOpponentName(bot.Name);
    RankedMatchData::SaveOpponentAvatarId(kBotAvatarId);
    return bot;
}

void IntroduceDuelists(const IEntity& hero, const IEntity& bot) {
    MatchEntityStatsUI& panel = *Find<MatchEntityStatsUI>();
    panel.SetDuelist(hero.GetId(), {std::to_string(Find<Avatars>()->SelectedAvatar->Id),
                                    Find<EloScore>()->GetEloScore(RankedMatchData::GetLaunchedMode())});
    // Reads what ChooseBot saved, so the bot must have been chosen before this runs.
    panel.SetDuelist(bot.GetId(), {RankedMatchData::GetOpponentAvatarId(), RankedMatchData::GetOpponentElo()});
}

} // namespace

MatchDescription BotMatchManager::Describe() const {
    return {.Title = RankedMatchData::GetTitle(RankedMatchData::GetLaunchedMode(), true)};
}

void BotMatchManager::SetUpMatch() {
    SceneLoader::RefreshSceneName();
    HexMapCreator& board = *Find<HexMapCreator>();
    EntitySpawner& spawner = *Find<EntitySpawner>();
    board.CreateMap(GameMaps::Get().GetRandomPvPMapName());
    // The map has to exist by now, as both spawn hexes are taken from it: index 0 for the hero, 1
    // for the bot.
    const Ref<IEntity> hero = spawner.SpawnPlayerEntity(EntityTemplates::Instance().Get("hero"),
                                                        *board.GetSpawnHex(0, false), GameConfigurations::Team1Id);
    const Ref<IEntity> bot =
        spawner.SpawnEntity(ChooseBot(), GameConfigurations::Team2Id, *board.GetSpawnHex(1, false));
    // The panel needs the ids of both entities, so this waits until they are spawned.
    IntroduceDuelists(*hero, *bot);
    Find<SingleplayerMatchState>()->StartMatch();
}

void BotMatchManager::Exit() {
    SingleplayerMatchState& match = *Find<SingleplayerMatchState>();
    // A running match is only surrendered here; this path doesn't call ExitWith.
    if (match.IsMatchStarted())
        return match.Surrender();
    // The opening must not begin the match behind the fade.
    match.StopAllRoutines();
    ExitWith(TransitionID::QuitBeforeStartTransitionID);
}

void BotMatchManager::Leave() {
    Scenes::Load(SceneNames::MainMenu);
}
