/*
 * Builds the list of wearable kinds from the content folder: ReadKind fills in the rules and price
 * of one node and calls ReadLook for its sprites, and the constructor checks the id and adds the
 * kind. The list does not change after that, so what Find and Read return stays valid as long as
 * the catalog does.
 */
#include "items/model/WearableCatalog.h"

#include "engine/content/Content.h"
#include "skills/passives/PassiveCatalog.h"

#include <algorithm>

namespace {

void ReadLook(const ContentNode& node, WearableItem& kind) {
    if (node.Has("Icon"))
        kind.IconSprite = node["Icon"].Sprite();
    node.Read("Scale", kind.Scale);
    if (node.Has("Sprites")) {
        // Sprites are kept in the order in which Fields gives them. The first one matters, as
        // GetStance and GetIcon look at the front of this list.
        for (const auto& [place, sprite] : node["Sprites"].Fields()) {
            const std::optional<WearableEquipSlot> slot = ParseEnum<WearableEquipSlot>(place);
            if (!slot)
                sprite.Fail("is not at a place on the figure");
            kind.WearableSprites.push_back({*slot, sprite.Sprite()});
        }
    }
    node.Read("HideHair", kind.HideHair);
    node.Read("ItemScale", kind.ItemScale);
    node.Read("ItemRotation", kind.ItemRotation);
}

WearableItem ReadKind(const ContentNode& node) {
    WearableItem kind;
    kind.Id = node.Get<int>("Id");
    kind.Name = node.Get<std::string>("Name");
    kind.Slot = node.Get<WearableSlot>("Slot");
    kind.BaseRarity = node.Get<Rarity>("Rarity");
    node.Read("TierSet", kind.TierSet);
    node.Read("TwoHanded", kind.IsTwoHanded);
    // The flag is stored the other way round: a kind is a chest item unless its node marks it as
    // loot.
    kind.ChestItem = !node.Get("LootItem", false);
    kind.CurrencyType = node["Price"].Get<CurrencyType>("Currency");
    kind.Price = node["Price"].Get<int>("Amount");
    // "Base" and "Increase" are read from the kind's own node, not from a nested one.
    kind.Stats = GrowingStats(node);
    node.Read("Sockets", kind.Sockets);
    // WearableItemData sizes its list of sockets by this number, so a negative one must not get
    // through.
    if (kind.Sockets < 0 || kind.Sockets > WearableItem::MaxSockets)
        node["Sockets"].Fail("must be 0, 1 or 2");
    for (const ContentNode& orb : node.Items("StaticOrbs"))
        kind.StaticOrbIds.push_back(PassiveCatalog::Read(orb).Id);
    ReadLook(node, kind);
    return kind;
}

} // namespace

WearableCatalog::WearableCatalog() {
    for (const ContentNode& file : Content::LoadFolder("items/wearables")) {
        for (const ContentNode& node : file.Items()) {
            WearableItem kind = ReadKind(node);
            // A stored id that can't be read counts as 0.
            if (kind.Id <= 0)
                node["Id"].Fail("must be above 0");
            // The first kind of an id is the one that every look-up finds.
            if (!Find(kind.Id))
                m_Items.push_back(std::move(kind));
        }
        // This comes after all nodes of the file, because a field counts as read only once it has
        // been asked for. A new field in the content therefore needs a matching read above.
        file.RejectUnreadFields();
    }
}

const WearableCatalog& WearableCatalog::Instance() {
    return Content::Catalog<WearableCatalog>();
}

const WearableItem* WearableCatalog::Find(int id) const {
    const auto found = std::ranges::find(m_Items, id, &WearableItem::Id);
    return found == m_Items.end() ? nullptr : &*found;
}

const WearableItem& WearableCatalog::Read(const ContentNode& id) const {
    const WearableItem* kind = Find(id.As<int>());
    // The pointer is dereferenced below, so this relies on Fail not returning.
    if (!kind)
        id.Fail("is not the id of a wearable");
    return *kind;
}
