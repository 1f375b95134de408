#include "contract/BackendFunctions.h"
#include "contract/ExperienceCurve.h"
#include "contract/GameStatics.h"
#include "contract/ModeExperience.h"
#include "server/frame/Context.h"
#include "server/player/Deeds.h"
#include "server/player/Pacing.h"

namespace server {
namespace {

constexpr int kFirstFloor = 1;
/// Far beyond any climb; it keeps the experience of a run within an integer.
constexpr int kTopFloor = 1'000'000;
/// No floor is won, and no floor's kills are counted, sooner than this after the one before.
constexpr std::chrono::seconds kShortestFloor(10);
constexpr const char* kLastFloorKey = "tower_floor_reached";
constexpr const char* kLastKillsKey = "tower_kills_counted";
constexpr const char* kLastChallengeKey = "challenge_win_counted";

/// How many opponents, raids and gods there are to report on.
struct ModeCounts {
    int Opponents;
    int Raids;
    int GodFights;

    explicit ModeCounts(const Content& content)
        : Opponents(std::ssize(content.File("modes/challenge.json").at("Opponents"))),
          Raids(std::ssize(content.File("modes/raids.json").at("Raids"))),
          GodFights(std::ssize(content.File("modes/god-fights.json").at("Fights"))) {}
};

void GiveExperience(Player& player, int amount) {
    if (!ExperienceCurve::IsMaxLevel(player.Statistics().Get(GameStatics::KEY_EXPERIENCE)))
        player.AddExperience(amount);
}

Json FinishChallenge(Context& call) {
    const int number = call.Args().Int("challengeNum", 1, call.GetContent().Get<ModeCounts>().Opponents);
    const auto difficulty = Difficulty(call.Args().Int("difficulty", 0, static_cast<int>(Difficulty::Nightmare)));
    const bool win = call.Args().Bool("win");
    // Its experience goes to the guild too, and so to the guild ranking and every member's rewards.
    if (win && !TryPace(call, kLastChallengeKey, call.GetContent().Get<PlayPacing>().ShortestChallenge))
        return Success(false);
    GiveExperience(call.Caller(), ModeExperience::ForChallenge(number, difficulty, win));
    return Success();
}

Json FinishRaid(Context& call) {
    const int room = call.Args().Int("room", 1, ModeExperience::RaidRooms);
    const int number = call.Args().Int("raidNum", 1, call.GetContent().Get<ModeCounts>().Raids);
    GiveExperience(call.Caller(), ModeExperience::ForRaid(room, number));
    return Success();
}

Json FinishGodFight(Context& call) {
    call.Args().Int("fightId", 0, call.GetContent().Get<ModeCounts>().GodFights - 1);
    GiveExperience(call.Caller(), ModeExperience::ForGodFight(call.Args().Bool("win")));
    return Success();
}

Json FinishDraftRun(Context& call) {
    const int wave = call.Args().Record("runData").Int("Wave", 1, ModeExperience::DraftWaves);
    GiveExperience(call.Caller(), ModeExperience::ForDraft(wave));
    Deeds::RecordDraftWave(call.Caller(), wave);
    return {{"wave", wave}};
}

int GetFloor(const Player& player) {
    return std::clamp(player.UserData().GetInt(GameStatics::KEY_TOWER_CURRENT_FLOOR), kFirstFloor, kTopFloor);
}

/// The climb and its board are only as high as floors can be won, one after another.
Json IncrementTowerFloor(Context& call) {
    if (!TryPace(call, kLastFloorKey, kShortestFloor))
        return Success(false);
    call.Caller().UserData().SetInt(GameStatics::KEY_TOWER_CURRENT_FLOOR, GetFloor(call.Caller()) + 1);
    return Success();
}

Json FinishTowerRun(Context& call) {
    Player& player = call.Caller();
    const int floor = GetFloor(player);
    GiveExperience(player, ModeExperience::ForTower(floor));
    player.Statistics().RaiseTo(GameStatics::KEY_TOWER_RECORD, floor);
    player.Statistics().RaiseTo(GameStatics::KEY_TOWER_RECORD_MONTHLY, floor);
    player.UserData().SetInt(GameStatics::KEY_TOWER_CURRENT_FLOOR, kFirstFloor);
    player.UserData().Remove(GameStatics::KEY_TOWER_BONUSES2);
    return {{"floor", floor}};
}

Json AddTowerKills(Context& call) {
    const int kills = call.Args().Int("kills", 1, ModeExperience::MaxTowerKills);
    // Each floor's match reports its kills once, as it ends.
    if (!TryPace(call, kLastKillsKey, kShortestFloor))
        return Success(false);
    call.Caller().Statistics().Add(GameStatics::KEY_TOWER_ENEMY_KILLS_WEEKLY, kills);
    return Success();
}

void Define(Registry& registry) {
    registry.GetContent().Get<ModeCounts>();
    registry.GetContent().Get<PlayPacing>();
    registry.ServerFunction(BackendFunctions::Challenge, FinishChallenge);
    registry.ServerFunction(BackendFunctions::Raid, FinishRaid);
    registry.ServerFunction(BackendFunctions::FinishGodFight, FinishGodFight);
    registry.ServerFunction(BackendFunctions::FinishDraftRun, FinishDraftRun);
    registry.ServerFunction(BackendFunctions::IncrementTower, IncrementTowerFloor);
    registry.ServerFunction(BackendFunctions::FinishTowerRun, FinishTowerRun);
    registry.ServerFunction(BackendFunctions::AddTowerKills, AddTowerKills);
}

const Topic ModeResultsTopic("mode-results", Define);

} // namespace
} // namespace server
