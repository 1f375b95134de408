#include "server/rooms/DuelRoster.h"

#include "contract/rooms/RealtimeEvents.h"
#include "net/rooms/Room.h"

#include <algorithm>

namespace server {
namespace {

/// More than a board has tiles.
constexpr int kMaxLivingPerActor = 64;

} // namespace

int DuelRoster::Fighter::Owner() const {
    return net::GetViewOwner(ViewId);
}

bool DuelRoster::Add(const Fighter& fighter) {
    const auto isLivingComrade = [&](const Fighter& other) {
        return other.IsAlive() && other.Owner() == fighter.Owner();
    };
    if (FindById(fighter.Id) || std::ranges::count_if(m_Fighters, isLivingComrade) >= kMaxLivingPerActor) {
        return false;
    }
    m_Fighters.push_back(fighter);
    return true;
}

const DuelRoster::Fighter* DuelRoster::FindByView(int viewId) const {
    const auto found = std::ranges::find(m_Fighters, viewId, &Fighter::ViewId);
    return found == m_Fighters.end() ? nullptr : &*found;
}

const DuelRoster::Fighter* DuelRoster::FindById(int id) const {
    const auto found = std::ranges::find(m_Fighters, id, &Fighter::Id);
    return found == m_Fighters.end() ? nullptr : &*found;
}

DuelRoster::Fighter* DuelRoster::FindLiving(int viewId) {
    const auto found = std::ranges::find(m_Fighters, viewId, &Fighter::ViewId);
    return found != m_Fighters.end() && found->IsAlive() ? &*found : nullptr;
}

bool DuelRoster::JoinTurnOrder(int id) {
    const Fighter* fighter = FindById(id);
    if (!fighter || !fighter->IsAlive() || std::ranges::count(m_TurnOrder, id) > 0) {
        return false;
    }
    const bool hasPredecessor = OnTurn() && OnTurn()->IsAlive();
    m_TurnOrder.insert(hasPredecessor ? std::ranges::find(m_TurnOrder, m_TurnId) + 1 : m_TurnOrder.end(), id);
    return true;
}

void DuelRoster::ChangeHP(int viewId, int change) {
    if (Fighter* fighter = FindLiving(viewId)) {
        fighter->HP = std::clamp(fighter->HP + change, 0, fighter->MaxHP);
    }
}

bool DuelRoster::ChangeMaxHP(int viewId, int change) {
    Fighter* fighter = FindLiving(viewId);
    if (fighter && fighter->MaxHP + change > RealtimeEvents::MaxAmount) {
        return false;
    }
    if (fighter) {
        fighter->HP = fighter->MaxHP = std::max(fighter->MaxHP + change, 1);
    }
    return true;
}

// Turns pass only while both heroes live, so there is always somebody to find.
void DuelRoster::PassTurn() {
    const auto isAlive = [this](int id) { return FindById(id)->IsAlive(); };
    auto next = std::ranges::find(m_TurnOrder, m_TurnId);
    if (next != m_TurnOrder.end()) {
        next = std::find_if(next + 1, m_TurnOrder.end(), isAlive);
    }
    if (next == m_TurnOrder.end()) {
        next = std::ranges::find_if(m_TurnOrder, isAlive);
        ++m_Round;
    }
    m_TurnId = *next;
}

bool DuelRoster::IsHeroAlive(int actor) const {
    const Fighter* hero = FindById(actor);
    return hero && hero->IsAlive();
}

} // namespace server
