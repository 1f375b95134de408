/*
 * Runs as a single call to ReadAll, whose private steps write straight into the catalog. The
 * catalog is held by reference, so it must outlive the reader.
 */
#pragma once

#include "rewards/obtainables/ObtainableCatalog.h"

/// Fills an `ObtainableCatalog` from the files of content/rewards, and checks them.
class ObtainableReader {
public:
    explicit ObtainableReader(ObtainableCatalog& catalog) : m_Catalog(catalog) {}

    void ReadAll();

private:
    void ReadEgg(const ContentNode& node);
    void ReadChest(const ContentNode& node);
    void ReadChestRewards(const ContentNode& node, Chest& chest) const;
    void ReadItems();
    void ReadItem(const ContentNode& node);
    std::shared_ptr<ObtainableAsset> ReadKind(const ContentNode& node) const;

    ObtainableCatalog& m_Catalog;
};
