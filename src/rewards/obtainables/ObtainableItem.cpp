/*
 * Builds the default tooltips, catalog id and price text of a reward from its virtual getters, so
 * a kind that overrides a getter changes these too. It also holds the copying with a new amount
 * that stacks are made with.
 */
#include "rewards/obtainables/ObtainableItem.h"

#include "contract/rewards/RewardNames.h"
#include "engine/scene/Component.h"
#include "foundation/tooltips/TooltipData.h"
#include "rewards/obtainables/ObtainableAsset.h"
#include "session/services/PlatformServices.h"

std::vector<TooltipData> ObtainableItem::GetTooltipData() const {
    return {{.Content = GetInfoDescription(), .Rarity = GetRarity()}};
}

TooltipTitleData ObtainableItem::GetTooltipTitleData() const {
    return {.Title = GetName(), .Rarity = GetRarity()};
}

std::string ObtainableItem::GetCatalogId() const {
    return RewardNames::GetCatalogId(Id);
}

std::string ObtainableItem::GetLocalizedPriceString() const {
    const std::string productId = GetProductId();
    const Ref<IPurchaseService> store = Find<IPurchaseService>();
    // A reward without a product id, or a game without a store service, gives an empty price.
    return productId.empty() || !store ? "" : store->GetLocalizedPriceString(productId);
}

std::shared_ptr<ObtainableAsset> ObtainableAsset::CopyWithAmount(int amount) const {
    // `Copy` is virtual, so the concrete type and its own fields are kept.
    std::shared_ptr<ObtainableAsset> copy = Copy();
    copy->Amount = amount;
    return copy;
}
