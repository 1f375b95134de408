#include "bench/duels/DuelSeat.h"

#include "app/BackendSetup.h"
#include "bench/duels/SlowTransport.h"
#include "board/tiles/HexDataType.h"
#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "contract/GameStatics.h"
#include "contract/rooms/RoomKeys.h"
#include "drive/AutoFight.h"
#include "drive/DrivenGame.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/contracts/IEntityStatuses.h"
#include "foundation/popups/TimedPopupUI.h"
#include "hero/pets/Pets.h"
#include "match/flow/MatchManager.h"
#include "match/referee/MatchState.h"
#include "multiplayer/matchmaking/RealtimeEloMatchMaking.h"
#include "multiplayer/ranked/EloScore.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/ranked/RankedScenes.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "session/gateway/BackendAPI.h"
#include "session/gateway/BackendLink.h"
#include "session/login/BackendAuthentication.h"
#include "session/startup/SceneNames.h"
#include "skills/SkillEnums.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

/// Longer than the game takes to give up by itself: a turn and the room's grace past it, or the time to prepare.
constexpr double kStallSeconds = 120;
/// Long enough for the first seat's room to be listed.
constexpr double kHeadStartSeconds = 1.5;
/// Random skills can make two heroes who outlast even the shrinking board; the second seat then gives up.
constexpr int kLastRound = 50;

std::string DescribeBoard() {
    const MatchState& match = *Find<MatchState>();
    std::string text = fmt::format("round {}, turn of {} in {};", match.Round(), match.TurnId(),
                                   fmt::join(match.AliveEntityIds(), " "));
    for (const Ref<IEntity>& entity : match.GetAliveEntities()) {
        const IEntityStats& stats = *entity->GetStats();
        text += fmt::format(" #{} at {} HP {}/{} AP {} MP {} stats {} {} {} {} {} {}", entity->GetId(),
                            entity->GetHexId(), entity->GetHitpoints()->GetCurrent(), entity->GetHitpoints()->GetMax(),
                            entity->GetCurrentAP(), entity->GetCurrentMP(), stats.GetRange(), stats.GetPhysicalDmgPer(),
                            stats.GetMagicalDmgPer(), stats.GetCriticalPer(), stats.GetResistance(DamageType::Physical),
                            stats.GetResistance(DamageType::Magical));
        for (const StatusData& status : entity->GetStatuses()->GetStatusesData())
            text += fmt::format(" {}x{}@{}", EnumName(status.StatusType), status.GetStacks(), status.ApplyRound);
        text += ';';
    }
    for (const Hex* hex : Find<HexMapCreator>()->GetHexMap().GetHexes())
        text += fmt::format(" {}", hex->Data().Id);
    return text;
}

/// Writes down the board at the end of every turn of the run's duel, and notices when the run stands still.
class DuelWatch : public Tracked {
public:
    std::vector<std::string> Boards;
    int Refused = 0;

    DuelWatch() {
        RealtimeClient::Current().OnEventRefused.Subscribe(this, [this] {
            // What a client says to a room that the other has just left does not count.
            Refused += RealtimeClient::Current().PlayerCount() > 1;
        });
        Scenes::OnLoaded().Subscribe(this, [this](const std::string& scene) {
            NoteProgress();
            if (scene == RoomKeys::DuelScene)
                Find<MatchState>()->OnBeforeTurnEnds.Subscribe(this, &DuelWatch::OnTurnEnds);
        });
    }

    void NoteProgress() { m_LastProgress = Time::RealNow(); }

    void StepUntil(const std::function<bool()>& condition) const {
        while (!condition()) {
            if (Time::RealNow() - m_LastProgress > kStallSeconds)
                throw DriveFailure("stalled in " + Scenes::ActiveName());
            Engine::Current().Step();
        }
    }

    void StepUntilScene(std::string_view name) const {
        StepUntil([name] { return Scenes::ActiveName() == name; });
    }

private:
    void OnTurnEnds() {
        NoteProgress();
        Boards.push_back(DescribeBoard());
    }

    double m_LastProgress = 0;
};

/// Thrown when the game gives up on a search or a duel by itself, with the message that it showed.
struct EndedWithMessage {
    std::string Message;
};

void PlayByAI(const DuelSeat& seat, const DuelWatch& watch) {
    if (const std::vector<const Pet*>& pets = Find<Pets>()->OwnedPets(); !pets.empty())
        Find<Pets>()->Select(pets.front()->ID);
    const bool isSkillMode = seat.Seed % 4 == 0;
    Find<RealtimeEloMatchMaking>()->ConnectAndPlay(isSkillMode ? GameMode::Multiplayer_Skill
                                                               : GameMode::Multiplayer_Classic);
    // A search whose patience runs out before the two meet goes on against a bot, which is played out too.
    const Ref<RealtimeEloMatchMaking> search = Find<RealtimeEloMatchMaking>();
    watch.StepUntil([&] {
        return Scenes::ActiveName() == RoomKeys::DuelScene || Scenes::ActiveName() == RankedScenes::BotMatch ||
               (search && search->GetState() == MatchMakingState::Disconnected);
    });
    if (Scenes::ActiveName() == SceneNames::MainMenu)
        throw EndedWithMessage{"Cancelling search..."};

    const Ref<MatchState> match = Find<MatchState>();
    watch.StepUntil([&] { return match && match->IsMatchStarted(); });
    const AutoFight fight;
    watch.StepUntil([&] { return fight.HasEnded() || (seat.Number == 2 && match->Round() > kLastRound); });
    if (!fight.HasEnded())
        Find<MatchManager>()->Exit();
    watch.StepUntil(
        [] { return Scenes::ActiveName() == RankedScenes::MatchEnd || Scenes::ActiveName() == SceneNames::MainMenu; });
    if (Scenes::ActiveName() == SceneNames::MainMenu)
        throw EndedWithMessage{Find<TimedPopupUI>()->LastText()};
}

void PlayScript(const DuelSeat& seat, Driver& driver) {
    const std::string file = fmt::format(fmt::runtime(seat.ScriptFile), fmt::arg("seat", seat.Number));
    std::ifstream script(file);
    if (!script)
        throw std::invalid_argument("can't read " + file);
    for (std::string line; std::getline(script, line);) {
        try {
            driver.Run(fmt::format(fmt::runtime(line), fmt::arg("seat", seat.Number)));
        } catch (const DriveFailure& failure) {
            throw DriveFailure(line + ": " + failure.what());
        }
    }
}

/// What this client believes, beside what the server has stored. A friendly duel must have left the account as it was
/// prepared.
json ReadOutcome(DuelWatch& watch, const json& account) {
    std::optional<PlayerProfile> profile;
    watch.StepUntil([] { return Find<BackendAPI>()->GetDataRequests() == 0; });
    Find<BackendAPI>()->GetPlayerProfile(Find<BackendAuthentication>()->GetPlayerId(),
                                         {&watch, [&](const PlayerProfile& answer) { profile = answer; }});
    watch.StepUntil([&] { return profile.has_value(); });
    const auto stored = [&](std::string_view name) {
        const auto found = std::ranges::find(profile->Statistics, name, &StatisticValue::StatisticName);
        return found == profile->Statistics.end() ? 0 : found->Value;
    };
    const GameMode mode = RankedMatchData::GetGameMode();
    const MatchResult result = RankedMatchData::GetPreviousMatchResult();
    const bool isAgainstABot = !RankedMatchData::IsRealPvp();
    const bool isRanked = RankedMatchData::IsRanked();
    const std::string ratingKey = GameStatics::GetEloScoreKey(mode);
    const json& prepared = account.value("Statistics", json::object());
    const bool isStored =
        stored(ratingKey) == Find<EloScore>()->GetEloScore(mode) &&
        stored(GameStatics::KEY_PVP_WINS) == (isRanked && result == MatchResult::Win) &&
        stored(GameStatics::KEY_PVP_LOSSES) == (isRanked && result == MatchResult::Lose) &&
        (isRanked || (stored(ratingKey) == prepared.value(ratingKey, GameConfigurations::DefaultElo) &&
                      stored(GameStatics::KEY_EXPERIENCE) == prepared.value(GameStatics::KEY_EXPERIENCE, 0)));
    return {{"result", EnumName(result)},
            {"ranked", isRanked},
            {"stored", isStored},
            {"bot", isAgainstABot},
            {"ratings", fmt::format("stored {} shown {}, wins {} losses {}", stored(ratingKey),
                                    Find<EloScore>()->GetEloScore(mode), stored(GameStatics::KEY_PVP_WINS),
                                    stored(GameStatics::KEY_PVP_LOSSES))}};
}

json PlayRun(const DuelSeat& seat, Driver* driver) {
    Scenes::Load(SceneNames::Authentication);
    DuelWatch watch;
    json report = json::object();
    try {
        watch.StepUntilScene(SceneNames::MainMenu);
        const double start = Time::RealNow() + 1 + (seat.Number - 1) * kHeadStartSeconds;
        watch.StepUntil([start] { return Time::RealNow() >= start; });
        driver ? PlayScript(seat, *driver) : PlayByAI(seat, watch);
        watch.NoteProgress();
        report = ReadOutcome(watch, seat.GetAccount());
    } catch (const DriveFailure& failure) {
        report["failure"] = failure.what();
    } catch (const EndedWithMessage& ending) {
        report["ended"] = ending.Message;
    }
    report["boards"] = watch.Boards;
    report["refused"] = watch.Refused;
    report["errors"] = Log::TakeErrors().size();
    return report;
}

} // namespace

json DuelSeat::GetAccount() const {
    json account = AccountFile.empty() ? DrawDuelist(Seed * 2 + Number) : json::parse(std::ifstream(AccountFile));
    account["DisplayName"] = fmt::format("{} {}", Number == 1 ? "Rowan" : "Maren", Seed);
    return account;
}

std::pair<json, json> DuelSeat::Play(Lockstep::Exchange exchange) const {
    LaunchOptions options;
    options.DataFolder = DataFolder;
    options.Seed = Seed * 2 + Number;
    if (!ScreenSize.empty())
        options.Parse({"--size", ScreenSize});
    std::optional<DrivenGame> onScreen;
    std::optional<Engine> unseen;
    if (ScriptFile.empty())
        unseen.emplace(EngineOptions{DataFolder, options.Seed, true, kSteppedWallClockStart});
    else
        onScreen.emplace(options);

    SetPreferences(GetAccount().value("Preferences", json::object()));
    const auto transport = std::make_shared<SlowTransport>(ServerUrl, DelayMs);
    BackendLink::Current().Open(transport, ServerUrl);
    Lockstep lockstep(std::move(exchange), *transport);
    const json report = PlayRun(*this, onScreen ? &onScreen->GetDriver() : nullptr);
    return {report, json::parse(lockstep.Finish(report.dump()))};
}
