#pragma once

#include "modes/launch/RunLauncher.h"

/// The tower's entry in the main menu.
class TowerLauncher : public RunLauncher {
public:
    TowerLauncher();

private:
    bool CanOpen() const override;
    std::string GetProgress() const override;
    void OnPaid() override;
    void LoadRun() override;
};
