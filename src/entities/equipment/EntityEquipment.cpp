/*
 * Keeps the list of what a fighter wears and turns it into a picture, a weapon stance and added
 * stats. Creation fills the list from the template; later calls replace the look or append items,
 * and then dress the figure again from the whole list and the stored visuals. Stats are added
 * apart from dressing, so putting on a look or items alone leaves the fighter's numbers as they
 * are.
 */
#include "entities/equipment/EntityEquipment.h"

#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/equipment/HeroSprite.h"
#include "entities/figure/EntityFigure.h"
#include "entities/spawning/EntityTemplate.h"
#include "hero/barber/Barber.h"
#include "items/equipment/Equipment.h"
#include "match/referee/MatchState.h"

void EntityEquipment::OnCreate() {
    for (const WearableItem* kind : Get<IEntity>()->GetTemplate().StaticEquipment)
        EquipmentData.emplace_back(*kind);
    // Without this check a template with no items would still reach `AddStats`, which also refills
    // HP, MP and AP.
    if (!EquipmentData.empty())
        AddItemStats(EquipmentData);
    m_Visuals = Barber::GetBaseVisuals();
    Dress();
}

void EntityEquipment::SetPlayerEquipment() {
    if (const Ref<Barber> barber = Find<Barber>())
        SetSkin(barber->CurrentVisuals);
    const std::vector<WearableItemData> items = GetPlayerItems();
    SetEquipment(items);
    // Counts the whole list, also the kinds that were worn already, so this must run just once for
    // a fighter.
    AddItemStats(items);
}

std::vector<WearableItemData> EntityEquipment::GetPlayerItems() {
    const Ref<Equipment> equipment = Find<Equipment>();
    return equipment ? equipment->GetEquippedItemsData() : std::vector<WearableItemData>();
}

void EntityEquipment::AddItemStats(const std::vector<WearableItemData>& items) {
    if (!MatchState::IsCustomStatsInUse())
        Get<IEntityStats>()->AddStats(Equipment::GetEquipmentStats(items));
}

void EntityEquipment::SetSkin(const CharacterVisuals& visuals) {
    m_Visuals = visuals;
    Dress();
    Raise(OnSkinSet);
}

void EntityEquipment::SetEquipment(const std::vector<WearableItemData>& items) {
    for (const WearableItemData& item : items) {
        // Kinds are compared by `Id`. Of two records of one kind the first stays, even when both
        // come in the same call.
        const auto isSameKind = [&](const WearableItemData& worn) { return worn.Item->Id == item.Item->Id; };
        if (std::ranges::none_of(EquipmentData, isSameKind))
            EquipmentData.push_back(item);
    }
    Dress();
    Raise(OnEquipmentSet);
}

void EntityEquipment::Raise(const Event<IEntity&, EntityFigure&>& event) {
    event.Raise(*Get<IEntity>(), *Get<EntityFigure>());
}

void EntityEquipment::Dress() {
    const Ref<EntityFigure> figure = Get<EntityFigure>();
    const auto isHeldWeapon = [](const WearableItemData& item) {
        return item.Item->Slot == WearableSlot::MainHand && !item.Item->WearableSprites.empty();
    };
    const auto weapon = std::ranges::find_if(EquipmentData, isHeldWeapon);
    figure->SetStance(weapon == EquipmentData.end() ? WeaponStance::Sword : weapon->Item->GetStance());
    // Checked after the stance is set: a fighter with a drawing of its own still takes its
    // weapon's stance, but keeps its sprite and gender.
    if (!Get<IEntity>()->GetTemplate().Look.Sprite.empty())
        return;

    std::vector<const WearableItem*> worn;
    for (const WearableItemData& item : EquipmentData)
        worn.push_back(item.Item);
    // The applied look's own: the local player's would give an opponent the player's voice.
    figure->SetGender(m_Visuals.Hair.Gender);
    // Goes last because `SetSprite` raises `OnLookChanged`, whose listeners then find the new
    // stance and gender too.
    figure->SetSprite(HeroSprite::Compose(m_Visuals, worn), HeroSprite::Portrait(m_Visuals, worn));
}

const CharacterVisuals* EntityEquipment::GetVisuals() const {
    return Get<IEntity>()->GetTemplate().Look.Sprite.empty() ? &m_Visuals : nullptr;
}

// The pointer leads into `EquipmentData`, so it is good only until an item is added. If two items
// share the slot, the earlier one is returned.
const WearableItemData* EntityEquipment::GetEquippedItemData(WearableSlot slot) const {
    for (const WearableItemData& item : EquipmentData) {
        if (item.Item->Slot == slot)
            return &item;
    }
    return nullptr;
}

int EntityEquipment::GetGearScore() const {
    int score = 0;
    for (const WearableItemData& item : EquipmentData)
        score += item.GetGearScore();
    return score;
}
