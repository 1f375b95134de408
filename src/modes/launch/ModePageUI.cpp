/*
 * Runs a page that lists a mode's entries, shows details of the selected one and launches it.
 * Derived pages supply entries, details, help and the launch itself, while this class keeps the
 * selected index that ties them together. Opening fades the screen, then Show builds the rows and
 * selects the first entry; each selection refreshes the details. A launch goes through the ticket
 * gate, which receives the launch as a callback.
 */
#include "modes/launch/ModePageUI.h"

#include "engine/core/Enum.h"
#include "engine/text/Text.h"
#include "foundation/input/ScrollRectHelper.h"
#include "foundation/popups/ModularPopupUI.h"
#include "foundation/tooltips/TooltipUI.h"
#include "foundation/transitions/UITransition.h"
#include "liveops/daily/DailyContentStates.h"
#include "liveops/levels/Levels.h"
#include "modes/launch/ModeFades.h"
#include "modes/launch/TicketGate.h"
#include "modes/unlocks/GameModeUnlockNotificationUI.h"
#include "modes/unlocks/ModeCards.h"
#include "tutorial/help/HelpUI.h"

ModePageUI::ModePageUI(GameMode mode, int tickets, std::string file)
    : MenuPage(std::move(file)), m_Mode(mode), m_Tickets(tickets), m_Card(mode) {}

void ModePageUI::OnCreate() {
    const ModeCardData& card = ModeCards::Get(m_Mode);
    m_View.Set({{"title", card.Title}, {"ticketsDock", Text::Lower(EnumName(m_Mode)) + ".tickets"}});
    m_Launch.Set("cost", std::to_string(m_Tickets));
    m_Card.OnClicked.Subscribe(this, [this] { Open(true); });
    m_Help.OnClicked.Subscribe(this, [this] { Find<HelpUI>()->Show(GetHelp()); });
    m_Launch.OnClicked.Subscribe(this, &ModePageUI::LaunchClick);
    m_Entries.On("picked", this, [this](int index) {
        // Picking the selected entry again does nothing, so OnSelected is not run a second time.
        if (index != m_Selected)
            Select(index);
    });
    Find<GameModeUnlockNotificationUI>()->OnConfirmed.Subscribe(this, [this](GameMode mode) {
        // The notification serves every mode, so confirmations for other modes are ignored here.
        if (mode == m_Mode)
            OnUnlockConfirmed();
    });
    Find<DailyContentStates>()->OnStateChanged.Subscribe(this, &ModePageUI::RefreshCard);
    // The subscription only reports later changes; the card needs this first refresh for the
    // current state.
    RefreshCard();
}

void ModePageUI::RefreshCard() {
    m_Card.Refresh({}, Find<DailyContentStates>()->IsBonus(m_Mode));
}

void ModePageUI::Open(bool open) {
    // OnOpening runs before the fade starts, and so before Show asks for the entries.
    if (open)
        OnOpening();
    else
        Find<TooltipUI>()->Hide();
    const ModeFades fades = ModeFades::Of(m_Mode);
    // Show is handed to the transition as a callback instead of being called here, so the page
    // changes as part of the fade.
    Find<UITransition>()->FadeThrough(open ? fades.Open : fades.Close, {this, [this, open] { Show(open); }});
}

void ModePageUI::Show(bool open) {
    SetShown(open);
    if (!open)
        return;
    std::vector<ui::Props> rows;
    for (const ModePageEntry& entry : GetEntries()) {
        // An entry with MinLevel 5 is locked at level 4, where "Level 5" replaces its caption, and
        // open at level 5.
        const bool isLocked = Find<Levels>()->GetLevel() < entry.MinLevel;
        rows.push_back({{"name", entry.Name},
                        {"portrait", entry.Portrait},
                        {"locked", isLocked},
                        {"caption", isLocked ? fmt::format("Level {}", entry.MinLevel) : entry.Caption}});
    }
    m_Entries.SetRows(rows);
    // Comes after the rows are set and before the scrolling, which reads m_Selected.
    Select(GetFirstSelection());
    m_Entries.ScrollToPosition(ScrollRectHelper::GetRowScrollPosition(m_Selected, static_cast<int>(rows.size())));
}

void ModePageUI::Select(int index) {
    // Stored before the hook and the refresh, because RefreshDetails works from m_Selected.
    m_Selected = index;
    OnSelected(index);
    RefreshDetails();
}

void ModePageUI::RefreshDetails() {
    // The entries are fetched afresh, so the details follow the current state. at() throws when
    // the index names no entry, so GetFirstSelection must return a valid one.
    const ModePageEntry entry = GetEntries().at(m_Selected);
    ModePageDetails details = GetDetails(m_Selected);
    // A levelNeeded of 0 tells the view that the player's level is high enough.
    m_View.Set({{"selected", m_Selected},
                {"name", entry.Name},
                {"levelNeeded", Find<Levels>()->GetLevel() < entry.MinLevel ? entry.MinLevel : 0},
                {"description", details.Description},
                {"picture", details.Backdrop},
                {"figures", details.Figures},
                {"note", details.Note},
                {"launchOffered", IsLaunchOffered()}});
    // Moves the loot out of details, so this has to remain the last use of that field.
    m_Loot.SetItems(std::move(details.Loot));
}

// A quick challenge takes its ticket at the tap; raids and god fights only once the screen is covered.
void ModePageUI::Enter(Callback<> launch) const {
    if (m_Mode == GameMode::Challenge)
        TicketGate::Enter(m_Tickets, ModeFades::Of(m_Mode).Launch, std::move(launch));
    else
        TicketGate::EnterPayingLast(m_Tickets, ModeFades::Of(m_Mode).Launch, std::move(launch));
}

void ModePageUI::LaunchClick() {
    // A warning about missing skills stops the launch. The index is copied at the tap, so a later
    // change of selection does not alter which entry is launched.
    if (!Find<ModularPopupUI>()->ShowNoSkillsSelectedWarning())
        Enter({this, [this, index = m_Selected] { Launch(index); }});
}
