#pragma once

#include "contract/GameMode.h"
#include "multiplayer/match/NetworkView.h"

#include <deque>

class ActionHold;

namespace net {
struct RoomEvent;
}

/// The scene's end of the room: it takes each event to its view, and holds the turn for those of this client's own that
/// the rules wait for, until each has come back or been refused. The holds are kept here so that they outlive the
/// fighter concerned.
class DuelRoom : public Component {
public:
    DuelRoom();
    ~DuelRoom() override;

    /// The view of the referee and the board.
    static NetworkView& SceneView();

    // These stay as they are when the room has been left.
    GameMode Mode() const { return m_Mode; }
    const std::string& MapName() const { return m_MapName; }
    /// False for a friendly duel, whose result moves no rating.
    bool IsRanked() const { return m_IsRanked; }
    int LocalActor() const { return m_LocalActor; }
    bool IsMaster() const;
    /// Whether heroes bring their gear's stats, their orbs and their pets.
    bool UsesGear() const { return m_Mode != GameMode::Multiplayer_Skill; }

    /// Nobody else is in the room, or this client no longer is.
    static bool IsOnlyPlayer();

    void Register(NetworkView& view) { m_Views[view.ViewId()] = &view; }
    void Raise(RealtimeEvent code, RoomValues content, Callback<> onApplied);
    /// From a handler of this client's own event: runs that event's `onApplied` now, rather than once every handler is
    /// done. Nothing for another's event.
    void RunOnAppliedNow();

private:
    struct SentEvent {
        std::unique_ptr<ActionHold> Hold;
        Callback<> OnApplied;
    };

    void OnCreate() override;
    void OnEvent(const net::RoomEvent& event);
    void OnRefused();
    SentEvent TakeOldestSent();

    GameMode m_Mode = GameMode::Multiplayer_Classic;
    std::string m_MapName;
    bool m_IsRanked = true;
    int m_LocalActor = 0;
    std::map<int, Ref<NetworkView>> m_Views;
    std::deque<SentEvent> m_Sent;
    /// The `onApplied` of the event whose handlers run.
    Callback<>* m_Applying = nullptr;
};
