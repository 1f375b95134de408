#pragma once

#include "contract/rooms/RealtimeEvents.h"
#include "engine/scene/Component.h"

/// An event of the duel that has arrived. Its items, without the view id and the ownership flag, have the shape that
/// its code requires.
struct DuelEvent {
    /// As the room stamped it.
    int Sender = 0;
    RoomValues Items;

    const RoomValue& operator[](size_t index) const { return Items.at(index); }
};

/// An object's address in the room, which is the same on both clients: its events leave and arrive here.
class NetworkView : public Component {
public:
    explicit NetworkView(int viewId) : m_ViewId(viewId) {}

    int ViewId() const { return m_ViewId; }
    int OwnerActor() const;
    bool IsMine() const;

    /// Every client applies it when it arrives, this one too, and `onApplied` runs after. An event that the rules wait
    /// for holds the turn until then.
    /// The view id goes first and, but for a stat delta, this client's ownership of the view last.
    void Raise(RealtimeEvent code, RoomValues items = {}, Callback<> onApplied = {}) const;
    void RaiseToOthers(RealtimeEvent code, RoomValues items) const;

    Event<const DuelEvent&>& On(RealtimeEvent code) { return m_Events[code]; }

private:
    void OnCreate() override;
    RoomValues Envelope(RealtimeEvent code, RoomValues items) const;

    int m_ViewId;
    std::map<RealtimeEvent, Event<const DuelEvent&>> m_Events;
};
