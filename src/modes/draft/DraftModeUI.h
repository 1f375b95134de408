/*
 * Gives the shared run launcher the draft's mode, texts and ticket cost, and starts a fresh run
 * through DraftMode when told to load.
 */
#pragma once

#include "modes/draft/DraftMode.h"
#include "modes/launch/RunLauncher.h"

/// The draft's entry in the main menu.
class DraftModeUI : public RunLauncher {
public:
    DraftModeUI()
        : RunLauncher(GameMode::Draft,
                      {"Launch Draft Mode", "Beat waves of Jellies in the arena using custom stats and skills.",
                       DraftMode::CostTickets}) {}

private:
    void LoadRun() override { Find<DraftMode>()->Launch(); }
};
