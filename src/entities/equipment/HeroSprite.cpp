#include "entities/equipment/HeroSprite.h"

#include "hero/barber/CharacterVisuals.h"
#include "items/model/WearableItem.h"

#include <algorithm>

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
        if (item != m_Worn.end())
            Add((*item)->*layer);
    }

    const std::string& Sprite() const { return m_Sprite; }

private:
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

} // namespace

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
