#include "entities/equipment/HeroSprite.h"

#include "engine/content/Content.h"
#include "engine/content/Sprite.h"
#include "hero/barber/Barber.h"
#include "items/model/WearableCatalog.h"

#include <gmock/gmock.h>

namespace {

WearableItem Worn(WearableSlot slot, std::string sprite, std::string back = {}) {
    WearableItem item;
    item.Slot = slot;
    item.WornSprite = std::move(sprite);
    item.WornBackSprite = std::move(back);
    return item;
}

TEST(HeroSpriteTest, LayersKeepTheirOrderHoweverTheyWerePutOn) {
    const CharacterVisuals look{{.Sprite = "face"}, {.Sprite = "hair", .BackSprite = "tail"}, {.Ramp = "skinTan"}};
    const WearableItem shield = Worn(WearableSlot::OffHand, "shield");
    const WearableItem sword = Worn(WearableSlot::MainHand, "sword");
    const WearableItem coat = Worn(WearableSlot::Body, "coat", "cape");
    WearableItem helm = Worn(WearableSlot::Head, "helm");

    EXPECT_EQ(HeroSprite::Compose(look, {&shield, &helm, &sword, &coat}),
              "cape+tail+hero/base-body:skin=skinTan+coat+sword+hero/base-hands:skin=skinTan+"
              "hero/base-head:skin=skinTan+face:skin=skinTan+hair+helm+shield");

    helm.HideHair = true;
    EXPECT_THAT(HeroSprite::Compose(look, {&helm}), testing::Not(testing::ContainsRegex("hair|tail")));
}

TEST(HeroSpriteTest, EveryWearableCanBeDrawnOnAHeroWithAPortrait) {
    for (const WearableItem& item : Content::Catalog<WearableCatalog>().All()) {
        const std::string sprite = HeroSprite::Compose(Barber::GetBaseVisuals(), {&item});
        EXPECT_EQ(Sprite::FindProblem(sprite), "") << item.Name;
        EXPECT_TRUE(Sprite::FindPortrait(sprite)) << item.Name;
    }
}

} // namespace
