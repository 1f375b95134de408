#pragma once

#include "engine/world/WorldView.h"
#include "entities/pet/EntityPet.h"

/// The pet on the board: it drifts after its owner, rises overhead to cast, and goes when the owner does.
class MatchPetFigure : public Component {
public:
    explicit MatchPetFigure(EntityPet& pet) : m_Pet(&pet) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnStateChanged(MatchPetState state);

    Ref<EntityPet> m_Pet;
    MatchPetState m_State = MatchPetState::Idle;
    Vec2 m_Velocity;
    WorldView m_View{"entities/pet/MatchPetFigure.qml"};
};
