#pragma once

#include "contract/ItemRecords.h"
#include "server/frame/Context.h"

// Wearables, pets and companions, which content describes in the same way and which all grow by steps.
namespace server {

/// Where one family of kinds stands in the catalog.
struct KindFamily {
    const char* ItemClass;
    const char* IdPrefix;
    /// The name of the array of stat lines in its custom data.
    const char* LinesKey;

    /// Adds the kinds of a content file to the catalog.
    void List(Registry& registry, const std::string& file) const;
    /// Nothing for an id of another family, or of nothing.
    std::optional<GrowthData> Find(const Context& call, std::string_view itemId) const;
};

inline constexpr KindFamily kWearables{ItemCatalog::kWearableClass, "", GameStatics::StatsJsonKey};
inline constexpr KindFamily kCompanions{ItemCatalog::kCompanionClass, ItemCatalog::kCompanionPrefix,
                                        GameStatics::StatsJsonKey};
inline constexpr KindFamily kPets{GameStatics::PET_CLASS, ItemCatalog::kPetPrefix, GameStatics::DATA_JSON_KEY};

/// One of the caller's items, with its kind.
struct OwnedKind {
    ItemInstance Instance;
    GrowthData Kind;
};

/// The item that the argument "itemInstanceId" names, if it is the caller's and of that family.
std::optional<OwnedKind> FindOwnedKind(Context& call, const KindFamily& family);

} // namespace server
