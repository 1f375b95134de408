#pragma once

#include "engine/scene/Component.h"
#include "modes/unlocks/LevelLockedButton.h"

/// The base of a mode whose card opens the launch dialog, and whose unlock notice starts a free run.
class RunLauncher : public Component {
protected:
    /// What the dialog says, and what its button costs.
    struct Offer {
        const char* Title;
        const char* Description;
        int Tickets;
    };

    RunLauncher(GameMode mode, Offer offer) : m_Mode(mode), m_Offer(offer), m_Card(mode) {}

    /// False keeps the dialog shut, having told the player why.
    virtual bool CanOpen() const { return true; }
    /// The line on the mode's card.
    virtual std::string GetProgress() const { return {}; }
    virtual void OnPaid() {}
    /// Runs once the screen is covered.
    virtual void LoadRun() = 0;

private:
    void OnCreate() override;
    void RefreshCard();
    void OpenClick();
    void LaunchClick();

    GameMode m_Mode;
    Offer m_Offer;
    LevelLockedButton m_Card;
};
