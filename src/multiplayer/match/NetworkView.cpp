/*
 * Sends an object's events under its view id, from which its owner is also derived. Raise goes
 * through DuelRoom, RaiseToOthers straight to the realtime client.
 */
#include "multiplayer/match/NetworkView.h"

#include "multiplayer/match/DuelRoom.h"
#include "multiplayer/realtime/RealtimeClient.h"

void NetworkView::OnCreate() {
    Find<DuelRoom>()->Register(*this);
}

int NetworkView::OwnerActor() const {
    return net::GetViewOwner(m_ViewId);
}

bool NetworkView::IsMine() const {
    return OwnerActor() == Find<DuelRoom>()->LocalActor();
}

RoomValues NetworkView::Envelope(RealtimeEvent code, RoomValues items) const {
    // With view id 5, the items {7} become {5, 7, true} on the owner's client, or {5, 7} if the
    // code has a short envelope.
    items.insert(items.begin(), m_ViewId);
    if (!RealtimeEvents::HasShortEnvelope(code))
        items.emplace_back(IsMine());
    return items;
}

void NetworkView::Raise(RealtimeEvent code, RoomValues items, Callback<> onApplied) const {
    Find<DuelRoom>()->Raise(code, Envelope(code, std::move(items)), std::move(onApplied));
}

void NetworkView::RaiseToOthers(RealtimeEvent code, RoomValues items) const {
    RealtimeClient::Current().RaiseEvent(static_cast<int>(code), Envelope(code, std::move(items)),
                                         net::Receivers::Others);
}
