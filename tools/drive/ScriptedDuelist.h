#pragma once

#include "contract/rooms/RealtimeEvents.h"
#include "net/rooms/RoomClient.h"

/// A duelist without a game, for tests and benchmarks: it goes through the opening and the turn changes by itself, as
/// master or not, and says whatever else a test tells it to, sound or not.
class ScriptedDuelist : public net::RoomClient {
public:
    static constexpr int kHeroHP = 100;

    /// While false it leaves turn changes waiting.
    bool Settles = true;
    std::string ClaimedName = "Honest";
    std::vector<net::RoomEvent> Events;
    std::vector<net::RoomNotice> Notices;
    /// The names that the lobby listed last.
    std::vector<std::string> ListedRooms;

    using RoomClient::RoomClient;

    /// A hero is the second object that an actor makes.
    static int HeroView(int actor) { return actor * net::kViewsPerActor + 2; }
    static net::RoomOptions RankedRoom(int rating = 1000, std::string map = "pvp_meadow");
    /// A room of the players' own, as the arena's form opens it.
    static net::RoomOptions FriendlyRoom();

    /// Adds the view id and, where the event carries one, the true ownership flag.
    void Say(RealtimeEvent code, int viewId, RoomValues items = {});
    void Hit(int viewId, int damage) { Say(RealtimeEvent::IncHP, viewId, {-damage, 0, LocalActor(), 0, false}); }
    void EndTurn() { Say(RealtimeEvent::SetTurn, RealtimeEvents::SceneView, {0}); }
    /// Reports at the barrier that the death of a hero has raised.
    void SettleEnding() { Say(RealtimeEvent::Settled, RealtimeEvents::SceneView, {++m_Barrier}); }

    int CountHeard(RealtimeEvent code) const;
    int CountNoticed(net::RoomNotice notice) const { return static_cast<int>(std::ranges::count(Notices, notice)); }

private:
    void OnNotice(net::RoomNotice notice, const RoomValues& args) override;
    void OnConnectionEnded() override {}
    void OnEvent(RealtimeEvent code, const RoomValues& content);
    void LeadOpening(RealtimeEvent code);
    void AnnounceSummon(int viewId, const std::string& templateName);

    int m_Barrier = 0;
};
