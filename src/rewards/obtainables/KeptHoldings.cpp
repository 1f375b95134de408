#include "rewards/obtainables/KeptHoldings.h"

#include "engine/scene/Component.h"

KeptHoldings KeptHoldings::Take() {
    KeptHoldings kept;
    for (const Ref<IHoldings>& owner : FindAll<IHoldings>())
        kept.m_PutBack.push_back(owner->Keep());
    return kept;
}

void KeptHoldings::PutBack() const {
    for (const auto& putBack : m_PutBack)
        putBack();
}
