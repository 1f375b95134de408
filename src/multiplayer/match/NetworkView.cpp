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

void NetworkView::Raise(RealtimeEvent code, RoomValues items, Callback<> onApplied) const {
    items.insert(items.begin(), m_ViewId);
    Find<DuelRoom>()->Raise(code, std::move(items), std::move(onApplied));
}

void NetworkView::RaiseToOthers(RealtimeEvent code, RoomValues items) const {
    items.insert(items.begin(), m_ViewId);
    RealtimeClient::Current().RaiseEvent(static_cast<int>(code), std::move(items), net::Receivers::Others);
}
