#pragma once

#include "match/flow/MatchManager.h"

class LevelAdventurePoint;

/// Sets up the launched stage of the adventure: its board, the hero, its enemies and the region's ally.
class AdventureMatchManager : public MatchManager {
public:
    MatchDescription Describe() const override;
    std::vector<const Ore*> DrawOres() const override;
    std::vector<const Ore*> OreKinds() const override;
    bool CanReturnToMenu() const override;
    std::optional<EntryFee> GetRestartFee() const override;
    std::optional<EntryFee> GetNextStageFee() const override;

private:
    void OnCreate() override;
    void SetUpMatch() override;
    void SelectNextStage() override;
    /// Straight into the stage again, without the loading scene.
    void Reload() override;
    void SpawnPlayer(const LevelAdventurePoint& stage);
};
