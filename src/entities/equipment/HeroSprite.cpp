/*
 * Builds the text that names a hero's picture: drawings joined by "+" from back to front, with
 * skin colour, size and turn written into the layers that need them. One small builder gathers the
 * layers for the whole figure, the bare head and the portrait. The order of calls on it is the
 * drawing order, so moving a call changes what covers what.
 */
#include "entities/equipment/HeroSprite.h"

#include "hero/barber/CharacterVisuals.h"
#include "items/model/WearableItem.h"

#include <algorithm>
#include <fmt/format.h>
#include <ranges>

namespace {

using Worn = std::vector<const WearableItem*>;

/// Stacks drawings from back to front.
class Layers {
public:
    Layers(const CharacterVisuals& look, const Worn& worn) : m_Look(look), m_Worn(worn) {}

    void Skin(std::string_view part) { Add(InSkin("hero/base-" + std::string(part))); }
    void Face() { Add(InSkin(m_Look.Face.Sprite)); }

    // Taking a pointer to member lets back and front hair share one check: a single worn item with
    // `HideHair` drops both.
    void Hair(const std::string CharacterHair::*layer) {
        if (std::ranges::none_of(m_Worn, &WearableItem::HideHair))
            Add(m_Look.Hair.*layer);
    }

    void Place(WearableEquipSlot place) {
        // Starts from the item put on last and stops at the first with a drawing for this place.
        // An item that draws nothing here is passed over, so an earlier one can still show.
        for (const WearableItem* item : m_Worn | std::views::reverse) {
            const WearableSprite* sprite = item->GetSkinSprite(place);
            if (sprite && !sprite->Sprite.empty()) {
                Add(sprite->Sprite + Suffix(HeroSprite::GetWornChange(*item, place)));
                return;
            }
        }
    }

    void Places(std::initializer_list<WearableEquipSlot> places) {
        for (const WearableEquipSlot place : places)
            Place(place);
    }

    const std::string& Sprite() const { return m_Sprite; }

private:
    /// A sprite turns clockwise.
    static std::string Suffix(const HeroSprite::WornChange& change) {
        if (change.Scale == 1 && change.Turn == 0)
            return "";
        // `Turn` counts counter-clockwise, hence the changed sign. Zero is kept apart because
        // negating a float zero gives minus zero, which would be printed with its sign.
        return fmt::format("~{},{}", change.Scale, change.Turn == 0 ? 0 : -change.Turn);
    }

    std::string InSkin(const std::string& drawing) const {
        // A colon means that the drawing has settings already, so the skin joins them after a
        // comma: "a:b=c" becomes "a:b=c,skin=" and the ramp, while "a" becomes "a:skin=" and the
        // ramp.
        const bool isDyed = drawing.find(':') != drawing.npos;
        return drawing + (isDyed ? ",skin=" : ":skin=") + m_Look.SkinColor.Ramp;
    }

    void Add(const std::string& layer) {
        // An empty name adds nothing, so a look without back hair leaves no stray "+".
        if (!layer.empty())
            m_Sprite += (m_Sprite.empty() ? "" : "+") + layer;
    }

    // Held by reference: the look and the list must outlive the builder, which is why `Face` gives
    // its empty list a name.
    const CharacterVisuals& m_Look;
    const Worn& m_Worn;
    std::string m_Sprite;
};

/// The size that a kind of the default size is drawn at in a place.
float SizeOrDefault(const WearableItem& item, float placeSize) {
    // A scale of 1 counts as not set. A bow with 1 is drawn at 1.5, one with 2 at 2.
    return item.ItemScale == 1 ? placeSize : item.ItemScale;
}

} // namespace

HeroSprite::WornChange HeroSprite::GetWornChange(const WearableItem& item, WearableEquipSlot place) {
    using enum WearableEquipSlot;
    switch (place) {
    case Head:
    case MainHandSword:
        return {item.ItemScale};
    case MainHandStaff:
    case MainHandBow:
    case TwoHandWeapon:
        return {SizeOrDefault(item, 1.5f)};
    case OffHand:
        return {SizeOrDefault(item, 1.25f), item.ItemRotation == 0 ? 1 : item.ItemRotation};
    case OffHandShield:
        return {SizeOrDefault(item, 1.45f)};
    default:
        return {};
    }
}

std::string HeroSprite::Compose(const CharacterVisuals& look, const Worn& worn) {
    using enum WearableEquipSlot;
    Layers layers(look, worn);
    // The arms hang behind the body, as the figure's own do.
    layers.Places({LeftArm, RightArm});
    layers.Hair(&CharacterHair::BackSprite);
    layers.Skin("body");
    layers.Places({Leg, Shoe, Body, MainHandStaff, MainHandSword, MainHandBow, TwoHandWeapon});
    // Drawn after the weapons, so that the hands close over what they hold.
    layers.Skin("hands");
    layers.Places({LeftHand, RightHand});
    layers.Skin("head");
    layers.Face();
    layers.Hair(&CharacterHair::Sprite);
    layers.Places({Head, OffHand, OffHandShield});
    return layers.Sprite();
}

std::string HeroSprite::Face(const CharacterVisuals& look) {
    const Worn nothing;
    Layers layers(look, nothing);
    layers.Hair(&CharacterHair::BackSprite);
    layers.Skin("head");
    layers.Face();
    layers.Hair(&CharacterHair::Sprite);
    return layers.Sprite() + "@portrait";
}

std::string HeroSprite::Portrait(const CharacterVisuals& look, const Worn& worn) {
    // What the hands hold would only poke into the corners.
    Worn shown = worn;
    // Filters by the item's slot, not by the place drawn, so a body item keeps its drawings in
    // other places, such as the arms.
    std::erase_if(shown, [](const WearableItem* item) {
        return item->Slot != WearableSlot::Head && item->Slot != WearableSlot::Body;
    });
    return Compose(look, shown) + "@portrait";
}
