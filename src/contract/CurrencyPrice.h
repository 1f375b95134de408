#pragma once

#include "contract/CurrencyType.h"

/// One currency row of a price.
struct CurrencyPrice {
    CurrencyType Type = CurrencyType::Soft;
    int Amount = 0;

    bool operator==(const CurrencyPrice&) const = default;
};
