#include "multiplayer/fighters/N_HeroLoadout.h"

#include "contract/ItemPrices.h"
#include "engine/content/Content.h"
#include "engine/core/Enum.h"
#include "hero/barber/Barber.h"
#include "hero/pets/Pets.h"
#include "items/model/WearableCatalog.h"
#include "multiplayer/match/DuelRoom.h"

namespace {

bool BringsGear(const Component& part) {
    return part.Get<NetworkView>()->IsMine() && Find<DuelRoom>()->UsesGear();
}

} // namespace

void N_EntityEquipment::OnCreate() {
    EntityEquipment::OnCreate();
    NetworkView& view = *Get<NetworkView>();
    view.On(RealtimeEvent::SetEquipment).Subscribe(this, &N_EntityEquipment::OnSetEquipment);
    view.On(RealtimeEvent::SetSkin).Subscribe(this, [this](const DuelEvent& event) {
        SetSkin(Barber::ConvertToVisuals(
            {.FaceId = event[0].Int(), .HairId = event[2].Int(), .SkinColorId = event[1].Int()}));
    });
}

void N_EntityEquipment::SetPlayerEquipment() {
    const std::vector<WearableItemData> items = GetPlayerItems();
    if (BringsGear(*this))
        AddItemStats(items);

    RoomValues worn;
    for (const WearableItemData& item : items)
        worn.emplace_back(RoomValues{item.Item->Id, item.Rarity, item.Tier, item.GetOrbIds(false)});
    const CharacterVisualsData look = Find<Barber>()->CurrentVisuals.ToData();
    Get<NetworkView>()->Raise(RealtimeEvent::SetSkin, {look.FaceId, look.SkinColorId, look.HairId});
    Get<NetworkView>()->Raise(RealtimeEvent::SetEquipment, RoomValues(1, worn));
}

void N_EntityEquipment::OnSetEquipment(const DuelEvent& event) {
    std::vector<WearableItemData> items;
    for (const RoomValue& worn : event[0].List()) {
        const WearableItem* kind = Content::Catalog<WearableCatalog>().Find(worn[0].Int());
        if (!kind)
            continue;
        items.emplace_back(*kind, ToEnum<Rarity>(worn[1].Int()).value_or(Rarity::Common),
                           std::clamp(worn[2].Int(), 1, ItemPrices::kMaxTier));
        items.back().SetOrbs(worn[3].ListOf<int>());
    }
    SetEquipment(items);
}

void N_EntityEquipmentOrbs::OnCreate() {
    EntityEquipmentOrbs::OnCreate();
    Get<NetworkView>()->On(RealtimeEvent::SetOrbs).Subscribe(this, [this](const DuelEvent& event) {
        SetOrbs(event[0].ListOf<int>());
        if (BringsGear(*this))
            EntityEquipmentOrbs::TriggerOrbs({PassiveTrigger::OnMatchStarted});
    });
}

void N_EntityEquipmentOrbs::TriggerOrbs(PassiveUpdateData data) {
    if (!BringsGear(*this))
        return;
    if (data.Trigger == PassiveTrigger::OnMatchStarted)
        Get<NetworkView>()->Raise(RealtimeEvent::SetOrbs, {GetPlayerOrbIds()});
    else
        EntityEquipmentOrbs::TriggerOrbs(data);
}

void N_EntityPet::OnCreate() {
    EntityPet::OnCreate();
    Get<NetworkView>()->On(RealtimeEvent::SetPet).Subscribe(this, &N_EntityPet::OnSetPet);
}

void N_EntityPet::OnMatchStartedHandler() {
    const Pet* pet = Find<Pets>()->SelectedPet();
    if (!pet || !BringsGear(*this))
        return;
    AddPetStatsTo(*pet);
    Get<NetworkView>()->Raise(RealtimeEvent::SetPet, {pet->ID, pet->Generation});
}

void N_EntityPet::OnSetPet(const DuelEvent& event) {
    const std::vector<Pet>& pets = PetCatalog::Instance().All();
    const auto pet = std::ranges::find(pets, event[0].Int(), &Pet::ID);
    if (pet != pets.end() && GetPetSprite().empty())
        CreatePet(pet->GetPortrait(std::max(event[1].Int(), 1)));
}
