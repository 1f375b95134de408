#pragma once

#include "contract/CurrencyType.h"
#include "contract/Rarity.h"
#include "contract/rewards/RewardGrants.h"
#include "items/model/Item.h"
#include "rewards/obtainables/Obtainable.h"

#include <string>

struct TooltipData;
struct TooltipTitleData;

enum class StoreCategory { Offers, Currency, Cosmetics, Consumables, Bundles, None };

/// Anything that the player can be given or can buy.
class ObtainableItem : public Item {
public:
    StoreCategory Category = StoreCategory::None;
    bool IsSinglePurchase = false;
    int Price = 0;
    ::CurrencyType CurrencyType = ::CurrencyType::Soft;

    virtual ObtainableKind GetKind() const = 0;
    /// The line shown after a grant; `success` is what `Obtain` returned.
    virtual std::string GetObtainedDescription(bool success) const = 0;
    virtual int GetAmount() const = 0;
    /// Grants the item. Without `save`, the kinds that the server can credit change only the local state.
    virtual bool Obtain(bool save = true) const = 0;

    virtual bool IsOwned() const { return false; }
    virtual bool IsAvailable() const { return true; }
    virtual std::string GetInfoText() const { return {}; }
    virtual std::vector<TooltipData> GetTooltipData() const;
    virtual TooltipTitleData GetTooltipTitleData() const;
    /// Empty unless it is sold for real money.
    virtual std::string GetProductId() const { return {}; }
    virtual std::string GetCatalogId() const;
    virtual ::Rarity GetRarity() const { return ::Rarity::Common; }
    /// The chances of what a chest or an egg holds.
    virtual std::string GetRarityString() const { return {}; }
    /// A second icon, drawn inside the first.
    virtual std::string GetInnerIcon() const { return {}; }

    std::string GetLocalizedPriceString() const;

    /// Null for an item of another kind.
    template <typename Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }
};
