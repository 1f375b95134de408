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
              "hero/base-head:skin=skinTan+face:skin=skinTan+hair+helm+shield~1.25,-1");

    helm.HideHair = true;
    EXPECT_THAT(HeroSprite::Compose(look, {&helm}), testing::Not(testing::ContainsRegex("hair|tail")));
}

TEST(HeroSpriteTest, EachPlaceSizesAndTurnsWhatItHoldsAsItsKindSays) {
    struct Case {
        WearableSlot Slot;
        WeaponStance Stance;
        bool IsShield;
        float ItemScale, ItemRotation;
        float Scale, Turn;
    };
    const Case cases[] = {
        {WearableSlot::Head, WeaponStance::Sword, false, 0.9f, 30, 0.9f, 0},
        {WearableSlot::MainHand, WeaponStance::Staff, false, 1, 0, 1.5f, 0},
        {WearableSlot::MainHand, WeaponStance::Staff, false, 1.2f, 0, 1.2f, 0},
        {WearableSlot::MainHand, WeaponStance::Bow, false, 1, 0, 1.5f, 0},
        {WearableSlot::MainHand, WeaponStance::TwoHanded, false, 1, 0, 1.5f, 0},
        {WearableSlot::MainHand, WeaponStance::Sword, false, 1, 15, 1, 0},
        {WearableSlot::MainHand, WeaponStance::Sword, false, 0.8f, 0, 0.8f, 0},
        {WearableSlot::OffHand, WeaponStance::Sword, false, 1, 0, 1.25f, 1},
        {WearableSlot::OffHand, WeaponStance::Sword, false, 1.1f, 15, 1.1f, 15},
        {WearableSlot::OffHand, WeaponStance::Sword, true, 1, 15, 1.45f, 0},
        {WearableSlot::Body, WeaponStance::Sword, false, 2, 15, 1, 0},
    };
    for (const Case& test : cases) {
        WearableItem item = Worn(test.Slot, "thing");
        item.Stance = test.Stance;
        item.IsShield = test.IsShield;
        item.ItemScale = test.ItemScale;
        item.ItemRotation = test.ItemRotation;
        const HeroSprite::WornChange change = HeroSprite::GetWornChange(item);
        EXPECT_FLOAT_EQ(change.Scale, test.Scale) << static_cast<int>(test.Slot) << " " << test.ItemScale;
        EXPECT_FLOAT_EQ(change.Turn, test.Turn) << static_cast<int>(test.Slot) << " " << test.ItemRotation;
    }
}

TEST(HeroSpriteTest, EveryWearableCanBeDrawnOnAHeroWithAPortrait) {
    for (const WearableItem& item : Content::Catalog<WearableCatalog>().All()) {
        const std::string sprite = HeroSprite::Compose(Barber::GetBaseVisuals(), {&item});
        EXPECT_EQ(Sprite::FindProblem(sprite), "") << item.Name;
        EXPECT_TRUE(Sprite::FindPortrait(sprite)) << item.Name;
    }
}

} // namespace
