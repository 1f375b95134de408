#pragma once

#include "entities/equipment/EntityEquipment.h"
#include "entities/orbs/EntityEquipmentOrbs.h"
#include "entities/pet/EntityPet.h"

struct DuelEvent;

/// Gear in an online duel: the owner sends the hero's look and items, and both clients dress it when they arrive.
class N_EntityEquipment : public EntityEquipment {
public:
    void SetPlayerEquipment() override;

private:
    void OnCreate() override;
    void OnSetEquipment(const DuelEvent& event);
};

/// Orbs in an online duel: the owner sends them at the start, and they fire on the owner's client alone.
class N_EntityEquipmentOrbs : public EntityEquipmentOrbs {
private:
    void OnCreate() override;
    void SetPlayerOrbs() override {}
    void TriggerOrbs(PassiveUpdateData data) override;
};

/// A pet in an online duel: it lends its stats and shows on both clients, but casts nothing.
class N_EntityPet : public EntityPet {
private:
    void OnCreate() override;
    void OnMatchStartedHandler() override;
    void OnSetPet(const DuelEvent& event);
};
