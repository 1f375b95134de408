/*
 * Takes a snapshot of all `IHoldings` owners, to be put back or added on later.
 */
#include "rewards/obtainables/KeptHoldings.h"

#include "engine/scene/Component.h"

KeptHoldings KeptHoldings::Take() {
    KeptHoldings kept;
    for (const Ref<IHoldings>& owner : FindAll<IHoldings>())
        kept.m_Held.push_back(owner->Keep());
    return kept;
}

void KeptHoldings::PutBack() const {
    for (const Held& held : m_Held)
        held.PutBack();
}

void KeptHoldings::AddSince(const KeptHoldings& since) const {
    // Snapshots are paired by position, so both must list the same owners in the same order;
    // entries beyond the shorter one are skipped.
    for (size_t i = 0; i < m_Held.size() && i < since.m_Held.size(); ++i)
        m_Held[i].AddSince(since.m_Held[i]);
}
