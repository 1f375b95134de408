#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

/// An owner of something that a reward grants, able to put back what it holds now.
class IHoldings {
public:
    virtual ~IHoldings() = default;
    /// What puts back, when it is called, what the owner holds now, and shows it.
    virtual std::function<void()> Keep() = 0;
};

/// `owner`'s `member` as it is now, put back and then shown by `show(owner)`.
template <typename Owner, typename Value, typename Show>
std::function<void()> KeepValue(Owner* owner, Value Owner::*member, Show show) {
    return [ref = Ref<Owner>(owner), member, kept = owner->*member, show] {
        if (!ref)
            return;
        ref.Get()->*member = kept;
        show(*ref.Get());
    };
}

/// What every owner holds before a grant that the server may still refuse, so that a refusal shows no more than the
/// server holds.
class KeptHoldings {
public:
    static KeptHoldings Take();
    void PutBack() const;

private:
    std::vector<std::function<void()>> m_PutBack;
};
