#pragma once

#include "contract/rooms/RealtimeEvents.h"
#include "engine/scene/Component.h"

/// An event of the duel that has arrived. Its items have the shape that its code requires.
struct DuelEvent {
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

    /// Every client applies it when it arrives, this one too. It holds the turn until then, and `onApplied` runs after.
    void Raise(RealtimeEvent code, RoomValues items = {}, Callback<> onApplied = {}) const;
    void RaiseToOthers(RealtimeEvent code, RoomValues items) const;

    Event<const DuelEvent&>& On(RealtimeEvent code) { return m_Events[code]; }

private:
    void OnCreate() override;

    int m_ViewId;
    std::map<RealtimeEvent, Event<const DuelEvent&>> m_Events;
};
