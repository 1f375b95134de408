#pragma once

#include "board/state/ChallengeHexMapState.h"
#include "contract/rooms/RoomValue.h"

/// The board of an online duel: a tile changes when the room says so. Its look is each client's own draw.
class N_HexMapState : public ChallengeHexMapState {
public:
    N_HexMapState();

    /// Drawn at the first asking, and kept.
    EnvironmentType GetEnvType() const override;
    void UpdateHex(const std::string& hexId, int typeId, float delay) override;
    void UpdateAllHexes(const std::vector<HexChange>& changes, float delayIncrease) override;

private:
    void OnCreate() override;
    void Fill() override;
    void OnMatchStarted();
    /// Passes over entries that name no tile.
    void ApplyAll(const RoomValues& pairs);

    bool m_IsFilling = false;
    mutable EnvironmentType m_DrawnEnvironment = EnvironmentType::Any;
};
