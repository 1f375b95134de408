#include "entities/equipment/HeroSprite.h"

#include "hero/barber/CharacterVisuals.h"
#include "items/model/WearableItem.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

using Worn = std::vector<const WearableItem*>;

/// Stacks drawings from back to front.
class Layers {
public:
    Layers(const CharacterVisuals& look, const Worn& worn) : m_Look(look), m_Worn(worn) {}

    void Skin(std::string_view part) { Add(InSkin("hero/base-" + std::string(part))); }
    void Face() { Add(InSkin(m_Look.Face.Sprite)); }

    void Hair(const std::string CharacterHair::*layer) {
        if (std::ranges::none_of(m_Worn, &WearableItem::HideHair))
            Add(m_Look.Hair.*layer);
    }

    void Item(WearableSlot slot, const std::string WearableItem::*layer = &WearableItem::WornSprite) {
        const auto item = std::ranges::find(m_Worn, slot, &WearableItem::Slot);
        if (item != m_Worn.end() && !((*item)->*layer).empty())
            Add((*item)->*layer + Suffix(HeroSprite::GetWornChange(**item)));
    }

    const std::string& Sprite() const { return m_Sprite; }

private:
    /// A sprite turns clockwise.
    static std::string Suffix(const HeroSprite::WornChange& change) {
        if (change.Scale == 1 && change.Turn == 0)
            return "";
        return fmt::format("~{},{}", change.Scale, -change.Turn);
    }

    std::string InSkin(const std::string& drawing) const {
        const bool isDyed = drawing.find(':') != drawing.npos;
        return drawing + (isDyed ? ",skin=" : ":skin=") + m_Look.SkinColor.Ramp;
    }

    void Add(const std::string& layer) {
        if (!layer.empty())
            m_Sprite += (m_Sprite.empty() ? "" : "+") + layer;
    }

    const CharacterVisuals& m_Look;
    const Worn& m_Worn;
    std::string m_Sprite;
};

/// The size that a kind of the default size is drawn at in a place.
float SizeOrDefault(const WearableItem& item, float placeSize) {
    return item.ItemScale == 1 ? placeSize : item.ItemScale;
}

} // namespace

HeroSprite::WornChange HeroSprite::GetWornChange(const WearableItem& item) {
    switch (item.Slot) {
    case WearableSlot::Head:
        return {item.ItemScale};
    case WearableSlot::MainHand:
        return {item.Stance == WeaponStance::Sword ? item.ItemScale : SizeOrDefault(item, 1.5f)};
    case WearableSlot::OffHand:
        if (item.IsShield)
            return {SizeOrDefault(item, 1.45f)};
        return {SizeOrDefault(item, 1.25f), item.ItemRotation == 0 ? 1 : item.ItemRotation};
    default:
        return {};
    }
}

std::string HeroSprite::Compose(const CharacterVisuals& look, const Worn& worn) {
    Layers layers(look, worn);
    layers.Item(WearableSlot::Body, &WearableItem::WornBackSprite);
    layers.Hair(&CharacterHair::BackSprite);
    layers.Skin("body");
    layers.Item(WearableSlot::Shoe);
    layers.Item(WearableSlot::Body);
    layers.Item(WearableSlot::MainHand);
    layers.Skin("hands");
    layers.Item(WearableSlot::Arm);
    layers.Skin("head");
    layers.Face();
    layers.Hair(&CharacterHair::Sprite);
    layers.Item(WearableSlot::Head);
    layers.Item(WearableSlot::OffHand);
    return layers.Sprite();
}

std::string HeroSprite::Portrait(const CharacterVisuals& look, const Worn& worn) {
    // What the hands hold would only poke into the corners.
    Worn shown = worn;
    std::erase_if(shown, [](const WearableItem* item) {
        return item->Slot != WearableSlot::Head && item->Slot != WearableSlot::Body;
    });
    return Compose(look, shown) + "@portrait";
}
