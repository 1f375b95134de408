#pragma once

#include "engine/core/Time.h"
#include "foundation/popups/ModalDialog.h"
#include "modes/launch/PossibleLootUI.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"

struct SeasonalEvent;

/// The panel where the season's currency is exchanged for its rewards, and its entry in the main menu.
class SeasonalEventUI : public ModalDialog {
public:
    SeasonalEventUI() : ModalDialog("liveops/seasons/SeasonalEventUI.qml") {}

    static std::string GetTimeBeforeEnd(UtcTime endDate);

private:
    void OnCreate() override;
    void OpenClick();
    void ClaimClick();
    void OnFinished(const SeasonalEvent& event, bool isRecorded);

    MenuEntry m_Entry{MenuDocks::SeasonalEvent, "Event", ""};
    PossibleLootUI m_Loot{m_View, "eventReward"};
    /// The rewards are laid out on the first opening only.
    bool m_LootLaidOut = false;
    ui::Bar m_Progress{m_View, "eventProgress"};
    ui::Button m_Claim{m_View, "claimEvent"};
};
