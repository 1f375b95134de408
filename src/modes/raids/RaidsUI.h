/*
 * Plugs the raids into `ModePageUI`, which calls these overrides for its list, details and help,
 * and to launch the selected raid.
 */
#pragma once

#include "modes/launch/ModePageUI.h"

/// The page of raids.
class RaidsUI : public ModePageUI {
public:
    int GetId() const override { return 995; }
    RaidsUI();

private:
    std::vector<ModePageEntry> GetEntries() const override;
    ModePageDetails GetDetails(int index) const override;
    std::vector<std::string> GetHelp() const override;
    void Launch(int index) override;
};
