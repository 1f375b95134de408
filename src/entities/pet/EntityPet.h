#pragma once

#include "engine/scene/Component.h"

class PetAbility;
struct Pet;

enum class MatchPetState { Idle, Ability };

/// The hero's pet in a match: it lends its stats, floats alongside, and now and then casts its ability.
class EntityPet : public Component {
public:
    /// `Ability` when it has cast, and `Idle` when an attempt is over.
    Event<MatchPetState> OnStateChanged;

    /// Added to the chance that the ability is cast.
    float SkillChancePercentage = 0;

    /// Empty when there is no pet.
    const std::string& GetPetSprite() const { return m_PetSprite; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    virtual void OnMatchStartedHandler();

    void AddPetStatsTo(const Pet& pet);
    void CreatePet(std::string sprite);

private:
    void RegisterAbility(const PetAbility& ability, int generation);
    Routine TryAbility(const PetAbility* ability, int generation);
    void OnMatchEnded();

    std::string m_PetSprite;
};
