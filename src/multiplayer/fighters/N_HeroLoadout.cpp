#include "multiplayer/fighters/N_HeroLoadout.h"

#include "contract/ItemPrices.h"
#include "engine/content/Content.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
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

    // Each item's orbs keyed by the item, and then the rarities and the tiers in the items' order.
    RoomValues orbs;
    std::vector<int> rarities;
    std::vector<int> tiers;
    for (const WearableItemData& item : items) {
        orbs.emplace_back(RoomValues{item.Item->Id, item.GetOrbIds(false)});
        rarities.push_back(static_cast<int>(item.Rarity));
        tiers.push_back(item.Tier);
    }
    const CharacterVisualsData look = Find<Barber>()->CurrentVisuals.ToData();
    Get<NetworkView>()->Raise(RealtimeEvent::SetSkin, {look.FaceId, look.SkinColorId, look.HairId});
    Get<NetworkView>()->Raise(RealtimeEvent::SetEquipment, {orbs, rarities, tiers});
}

void N_EntityEquipment::OnSetEquipment(const DuelEvent& event) {
    const RoomValues& orbs = event[0].List();
    const std::vector<int> rarities = event[1].ListOf<int>();
    const std::vector<int> tiers = event[2].ListOf<int>();
    std::vector<WearableItemData> items;
    for (size_t i = 0; i < orbs.size() && i < rarities.size() && i < tiers.size(); ++i) {
        const WearableItem* kind = Content::Catalog<WearableCatalog>().Find(orbs[i][0].Int());
        if (!kind)
            continue;
        // The tier comes from the other client, and is kept to the tiers there are: any other would give the hero the
        // stats and name of an item that cannot exist.
        items.emplace_back(*kind, ToEnum<Rarity>(rarities[i]).value_or(Rarity::Common),
                           std::clamp(tiers[i], 1, ItemPrices::kMaxTier));
        items.back().SetOrbs(orbs[i][1].ListOf<int>());
    }
    SetEquipment(items);
    Log::Info("[EntityEquipment] SetEquipment: {}|{}", items.size(), Get<IEntity>()->GetName());
}

void N_EntityEquipmentOrbs::OnCreate() {
    EntityEquipmentOrbs::OnCreate();
    Get<NetworkView>()->On(RealtimeEvent::SetOrbs).Subscribe(this, [this](const DuelEvent& event) {
        SetOrbs(event[0].ListOf<int>());
        if (BringsGear(*this)) {
            RefreshOrbs();
            EntityEquipmentOrbs::TriggerOrbs({PassiveTrigger::OnMatchStarted});
        }
    });
}

// The other client holds the orbs too, and hears of the same hits, but does not fire them: it would send each orb's
// heal, points or statuses a second time, which the room refuses from anyone but the owner or the client on turn, and
// which would otherwise land twice.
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
