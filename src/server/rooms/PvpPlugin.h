#pragma once

#include "contract/GameMode.h"
#include "contract/rooms/RealtimeEvents.h"
#include "contract/rooms/TurnBarrier.h"
#include "server/ranked/Settlement.h"
#include "server/rooms/DuelRoster.h"

#include <chrono>

namespace server {

/// A player in a room, as the store knew them when they entered.
struct Duelist {
    std::string PlayerId;
    std::string Name;
    int Rating = 0;
};

/// The referee of a room of two, ranked or friendly. It lets through only what a sender may say at that point, keeps
/// its own record of the duel, and decides the result from that record alone. It does not check that a cast or its
/// effects are legal.
class PvpPlugin {
public:
    using Time = std::chrono::system_clock::time_point;

    /// How long past its turn, or at any other point where the duel waits for it, a client is given.
    static constexpr std::chrono::seconds kGrace{20};
    static constexpr std::chrono::seconds kTimeToPrepare{45};

    PvpPlugin(GameMode mode, std::chrono::seconds turnDuration, bool isRanked = true)
        : m_Mode(mode), m_TurnDuration(turnDuration), m_IsRanked(isRanked) {}

    GameMode Mode() const { return m_Mode; }
    /// A ranked room is met by a search; a friendly one is picked by name, and its result is settled as nothing.
    bool IsRanked() const { return m_IsRanked; }

    /// Actor 1 and then actor 2.
    void OnEntered(Duelist duelist, Time now);
    void OnLeft(int actor);

    // Each says whether the request is to be passed on.
    bool OnLoadScene(int actor, const std::string& scene);
    bool OnSetProperties(int actor, const RoomProperties& changes);
    bool OnInstantiate(int actor, int viewId, const std::string& templateName, const RoomValues& arguments);
    /// Overwrites what a player says about who they are.
    bool OnRaiseEvent(int actor, int code, bool isEchoed, RoomValues& content, Time now);

    /// The duel has waited too long for this actor, who should be put out.
    bool IsStalling(int actor, Time now) const;
    /// Gives the result once, and nothing for a duel that never started.
    std::optional<DuelRecord> TakeResult() { return std::exchange(m_Result, std::nullopt); }

private:
    enum class Phase { Waiting, Preparing, Opening, Turn, Changing, Ending, Over };

    struct Seat {
        Duelist Player;
        int ConnectionView = 0;
        int LastView = 0;
        /// How much it has said since the last barrier.
        size_t Spent = 0;
        bool IsReady = false;
        bool HasConfirmed = false;
        bool HasDisagreed = false;
    };

    Seat& SeatOf(int actor) { return m_Seats.at(actor - 1); }
    bool Spend(int actor, size_t amount);
    bool IsOnTurn(int actor) const;
    bool MayRaise(int actor, const RealtimeEvents::Rule& rule, int viewId) const;
    static bool IsOwnershipTrue(int actor, RealtimeEvent code, const RoomValues& content);
    bool IsTrueToRecord(RealtimeEvent code, const RoomValues& content) const;
    bool FollowOpening(int actor, RealtimeEvent code, RoomValues& content, Time now);
    bool FollowDuel(int actor, RealtimeEvent code, const RoomValues& content, Time now);
    void ChangeHP(int viewId, int change, Time now);
    int GetTurnEnder() const;
    void Enter(Phase phase, Time now);
    void OnBarrierLifted(Time now);
    void Decide(std::optional<int> winnerTeam);
    std::optional<int> GetSurvivingTeam() const;
    void Audit(int actor, bool agrees, std::string_view about);

    GameMode m_Mode;
    std::chrono::seconds m_TurnDuration;
    bool m_IsRanked;
    std::vector<Seat> m_Seats;
    DuelRoster m_Roster;
    TurnBarrier m_Barrier;
    Phase m_Phase = Phase::Waiting;
    Time m_Deadline = Time::max();
    bool m_HasLoadedScene = false;
    int m_WinnerTeam = RealtimeEvents::Draw;
    std::optional<DuelRecord> m_Result;
};

} // namespace server
