/*
 * Checks three things about how a hero is drawn: the order in which the base body, the look and
 * the worn items are joined into one sprite name, the scale and turn each worn thing gets, and
 * that the whole wearable catalog yields drawable sprites. Composed names are compared as text,
 * with parts joined by "+" and a changed part ending in "~scale,turn".
 */
#include "entities/equipment/HeroSprite.h"

#include "engine/content/Content.h"
#include "engine/content/Sprite.h"
#include "hero/barber/Barber.h"
#include "items/model/WearableCatalog.h"

#include <gmock/gmock.h>

namespace {

using enum WearableEquipSlot;

// Sets just the slot and the sprites, so a test that needs hidden hair, a scale or a rotation
// assigns it to the returned item afterwards.
WearableItem Worn(WearableSlot slot, std::vector<WearableSprite> sprites) {
    WearableItem item;
    item.Slot = slot;
    item.WearableSprites = std::move(sprites);
    return item;
}

TEST(HeroSpriteTest, EachPlaceKeepsItsDepthHoweverThingsWerePutOn) {
    const CharacterVisuals look{{.Sprite = "face"}, {.Sprite = "hair", .BackSprite = "tail"}, {.Ramp = "skinTan"}};
    const WearableItem shield = Worn(WearableSlot::OffHand, {{OffHandShield, "shield"}});
    const WearableItem sword = Worn(WearableSlot::MainHand, {{MainHandSword, "sword"}});
    // One item may draw at several places: here the cape comes out before the body, the coat right
    // after it and the cuffs after the hands.
    const WearableItem coat = Worn(WearableSlot::Body, {{Body, "coat"}, {RightArm, "cape"}, {LeftHand, "cuffs"}});
    WearableItem helm = Worn(WearableSlot::Head, {{Head, "helm"}});

    // The shield is passed first yet comes out last, so the order of the list does not set the
    // depth. Its suffix carries the shield's own size of 1.45; the sword, unscaled and unturned,
    // gets none.
    EXPECT_EQ(HeroSprite::Compose(look, {&shield, &helm, &sword, &coat}),
              "cape+tail+hero/base-body:skin=skinTan+coat+sword+hero/base-hands:skin=skinTan+cuffs+"
              "hero/base-head:skin=skinTan+face:skin=skinTan+hair+helm+shield~1.45,0");

    // Hiding the hair must drop its back part too, hence the pattern that matches either name.
    helm.HideHair = true;
    EXPECT_THAT(HeroSprite::Compose(look, {&helm}), testing::Not(testing::ContainsRegex("hair|tail")));

    const WearableItem gloves = Worn(WearableSlot::Arm, {{LeftHand, "gloves"}});
    EXPECT_THAT(HeroSprite::Compose(look, {&gloves, &coat}),
                testing::AllOf(testing::HasSubstr("cuffs"), testing::Not(testing::HasSubstr("gloves"))))
        << "the later of two kinds that draw at one place covers it";
}

TEST(HeroSpriteTest, EachPlaceSizesAndTurnsWhatItHoldsAsItsKindSays) {
    struct Case {
        WearableEquipSlot Place;
        float ItemScale, ItemRotation;
        float Scale, Turn;
    };
    // An item scale of 1 gives way to the size of the place, while another value replaces that
    // size instead of multiplying it: a staff at 1.2 stays 1.2, not 1.8. Body ignores both the
    // scale and the rotation of the item.
    const Case cases[] = {
        {Head, 0.9f, 30, 0.9f, 0},
        {MainHandStaff, 1, 0, 1.5f, 0},
        {MainHandStaff, 1.2f, 0, 1.2f, 0},
        {MainHandBow, 1, 0, 1.5f, 0},
        {TwoHandWeapon, 1, 0, 1.5f, 0},
        {MainHandSword, 1, 15, 1, 0},
        {MainHandSword, 0.8f, 0, 0.8f, 0},
        {OffHand, 1, 0, 1.25f, 1},
        {OffHand, 1.1f, 15, 1.1f, 15},
        {OffHandShield, 1, 15, 1.45f, 0},
        {Body, 2, 15, 1, 0},
    };
    for (const Case& test : cases) {
        WearableItem item = Worn(WearableSlot::MainHand, {{test.Place, "thing"}});
        item.ItemScale = test.ItemScale;
        item.ItemRotation = test.ItemRotation;
        const HeroSprite::WornChange change = HeroSprite::GetWornChange(item, test.Place);
        EXPECT_FLOAT_EQ(change.Scale, test.Scale) << EnumName(test.Place) << " " << test.ItemScale;
        EXPECT_FLOAT_EQ(change.Turn, test.Turn) << EnumName(test.Place) << " " << test.ItemRotation;
    }
}

TEST(HeroSpriteTest, EveryWearableCanBeDrawnOnAHeroWithAPortrait) {
    for (const WearableItem& item : Content::Catalog<WearableCatalog>().All()) {
        const std::string sprite = HeroSprite::Compose(Barber::GetBaseVisuals(), {&item});
        // An empty string means no problem was found.
        EXPECT_EQ(Sprite::FindProblem(sprite), "") << item.Name;
        EXPECT_TRUE(Sprite::FindPortrait(sprite)) << item.Name;
    }
}

} // namespace
