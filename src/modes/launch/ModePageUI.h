#pragma once

#include "foundation/backkey/MenuPage.h"
#include "modes/launch/PossibleLootUI.h"
#include "modes/unlocks/LevelLockedButton.h"

/// A line of a mode's list: an opponent, a raid or a god.
struct ModePageEntry {
    std::string Name;
    std::string Portrait;
    int MinLevel = 0;
    /// Mark-up under the name, while the entry is unlocked.
    std::string Caption{};
};

/// What a mode's page shows of the selected entry.
struct ModePageDetails {
    std::string Description;
    std::string Backdrop;
    std::vector<std::string> Figures;
    /// Mark-up beside the launch button.
    std::string Note;
    std::vector<PossibleLoot> Loot;
};

/// The base of a mode whose card opens a page, where the player picks a fight from a list and pays tickets to enter.
class ModePageUI : public MenuPage {
public:
    void Open(bool open);

protected:
    /// The file is a `ModePage`.
    ModePageUI(GameMode mode, int tickets, std::string file = "modes/launch/ModePage.qml");

    virtual std::vector<ModePageEntry> GetEntries() const = 0;
    virtual ModePageDetails GetDetails(int index) const = 0;
    virtual std::vector<std::string> GetHelp() const = 0;
    /// The entry that is selected as the page opens.
    virtual int GetFirstSelection() const { return 0; }
    /// Runs when the selection has changed, before the details are shown.
    virtual void OnSelected(int /*index*/) {}
    /// Runs once the tickets are paid and the screen is covered.
    virtual void Launch(int index) = 0;
    /// Runs at the tap that opens the page, before its transition.
    virtual void OnOpening() {}
    /// The player has confirmed the notice that the mode is open to them.
    virtual void OnUnlockConfirmed() { Open(true); }
    /// Whether the launch button is shown once the level allows it.
    virtual bool IsLaunchOffered() const { return true; }

    void OnCreate() override;
    void OnBack() override { Open(false); }
    /// Without a transition.
    void Show(bool open);
    void RefreshDetails();

private:
    void RefreshCard();
    void Select(int index);
    void LaunchClick();
    void Enter(Callback<> launch) const;

    GameMode m_Mode;
    int m_Tickets;
    int m_Selected = 0;
    LevelLockedButton m_Card;
    ui::Button m_Help{m_View, "modeHelp"};
    ui::Button m_Launch{m_View, "launch"};
    ui::List m_Entries{m_View, "entries"};
    PossibleLootUI m_Loot{m_View, "modeLoot"};
};
