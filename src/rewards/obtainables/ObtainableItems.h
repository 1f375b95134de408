#pragma once

#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"

#include <string_view>

struct CatalogItem;
struct LootTableItem;
struct StoreItemDataHolder;

/// Turns the backend's identifiers into rewards, priced as the backend's catalog says. Every look-up may give null.
class ObtainableItems : public Component {
public:
    /// A catalog id ("o_12") or a product id.
    Obtainable GetItem(std::string_view itemId, bool wearable) const;
    Obtainable GetItem(int id, bool wearable) const;
    Obtainable GetItem(const LootTableItem& row) const;
    Obtainable GetItem(const StoreItemDataHolder& key) const;
    /// Skips the keys that name nothing.
    Obtainables GetItems(const std::vector<StoreItemDataHolder>& keys) const;
    Obtainable GetRealItem(std::string_view productId) const;
    /// The first reward that gives this kind of chest, which is its store product.
    Obtainable GetChestItem(int chestId) const;

private:
    void OnCreate() override;
    /// A backend listing's asset: by its catalog id, and failing that by its product id.
    Obtainable FindListed(std::string_view itemId, bool wearable) const;
    void LoadCatalogItemsData();
    void LoadCatalogItem(const CatalogItem& listing);
    void LoadSoldOutItems();

    Obtainables m_Items;
};
