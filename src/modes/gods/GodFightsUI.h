/*
 * Declares the god-fight variant of the mode page, which supplies the content while the base class
 * handles opening and selecting.
 */
#pragma once

#include "modes/launch/ModePageUI.h"

/// The page of gods.
class GodFightsUI : public ModePageUI {
public:
    int GetId() const override { return 997; }
    GodFightsUI();

private:
    std::vector<ModePageEntry> GetEntries() const override;
    ModePageDetails GetDetails(int index) const override;
    std::vector<std::string> GetHelp() const override;
    void Launch(int index) override;
};
