#pragma once

#include "board/state/HexMapState.h"

/// The board of a draft run.
class DraftHexMapState : public HexMapState {
public:
    DraftHexMapState() : HexMapState(EnvironmentType::Jelly) {}
};

/// The board of a tower floor.
class TowerHexMapState : public HexMapState {
public:
    TowerHexMapState() : HexMapState(EnvironmentType::Tower) {}
};

/// The board of a god fight.
class GodFightHexMapState : public HexMapState {
public:
    GodFightHexMapState() : HexMapState(EnvironmentType::Space) {}
};

/// The board of an adventure stage, in the environment of the launched stage's region, looked up each time.
class AdventureHexMapState : public HexMapState {
public:
    EnvironmentType GetEnvType() const override;
};

/// The board of a raid, in the environment of the launched one, looked up each time.
class RaidHexMapState : public HexMapState {
public:
    RaidHexMapState() : HexMapState(EnvironmentType::Desert) {}

    EnvironmentType GetEnvType() const override;
};

/// The board of the introduction, whose tiles all change at once.
class TutorialHexMapState : public HexMapState {
public:
    TutorialHexMapState() : HexMapState(EnvironmentType::Pit) {}

    void UpdateAllHexes(const std::vector<HexChange>& changes, float) override {
        HexMapState::UpdateAllHexes(changes, 0);
    }
};
