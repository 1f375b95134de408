#pragma once

#include "server/frame/Context.h"

namespace server {

/// The game's own grants of what a payment bought (a locked skill, a pet of the drawn rarity, a region's chest), sent
/// inside the call that takes the payment so that both are made in one transaction: a game that ends at any moment
/// has either paid and been granted, or neither.
class CarriedGrants {
public:
    explicit CarriedGrants(Context& call) : m_Call(call) {}

    /// Whether the call carries grants at all.
    bool IsCarried() const;
    /// Runs each carried call for the caller, in order, and answers with their answers. A call that carries grants of
    /// its own is refused, and then the whole call rolls back.
    Json Run() const;
    /// `answer` with the answers of the grants as "Grants", which the game hands on to their callers.
    Json RunInto(Json answer) const;

private:
    Context& m_Call;
};

} // namespace server
