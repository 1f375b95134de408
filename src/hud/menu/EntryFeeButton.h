#pragma once

#include "engine/ui/Widgets.h"
#include "match/flow/MatchManager.h"

/// Shows a `GameButton` with the fee as its cost, or hides it when there is nothing to pay for.
inline void OfferForFee(ui::Button& button, std::optional<EntryFee> fee) {
    button.SetVisible(fee.has_value());
    if (fee) {
        button.Set({{"cost", std::to_string(fee->Amount)},
                    {"costSprite", fee->PaidIn == EntryFee::Kind::Energy ? "currency/energy" : "currency/tickets"}});
    }
}
