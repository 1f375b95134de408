/*
 * Opens and closes the match menu and carries out what its buttons ask for. The back key, the menu
 * button, the close buttons and the match's end all go through OpenExitConfirmPanelClick, which
 * changes the input lock together with the view. Restart and surrender fall back to leaving when
 * the mode or the state of the match does not allow them.
 */
#include "hud/menu/MatchExitUI.h"

#include "engine/platform/Input.h"
#include "foundation/backkey/IBackKeyBlocker.h"
#include "foundation/input/InputState.h"
#include "hud/frame/MatchButtons.h"
#include "hud/menu/EntryFeeButton.h"
#include "match/adventure/AdventureMatchManager.h"
#include "match/challenge/ChallengeMatchManager.h"
#include "match/referee/SingleplayerMatchState.h"

namespace {

/// The menu plays an adventure stage or a challenge again; in every other mode its restart leaves the match.
std::optional<EntryFee> MenuRestartFee() {
    const Ref<MatchManager> manager = Find<MatchManager>();
    if (!manager || (!Find<AdventureMatchManager>() && !Find<ChallengeMatchManager>()))
        return std::nullopt;
    return manager->GetRestartFee();
}

} // namespace

void MatchExitUI::OnCreate() {
    const auto close = [this] { OpenExitConfirmPanelClick(false); };
    const auto open = [this] {
        if (!Find<MatchState>()->IsMatchOver())
            OpenExitConfirmPanelClick(true);
    };
    Input::Current().OnBack.Subscribe(this, [open] {
        if (!IBackKeyBlocker::IsAnyBlocking())
            open();
    });
    Find<MatchButtons>()->Add({"matchMenu", "Menu", "glyph/exit-door", {this, open}});
    Find<MatchState>()->OnMatchEnded.Subscribe(this, close);
    m_Close.OnClicked.Subscribe(this, close);
    m_Resume.OnClicked.Subscribe(this, close);
    m_Restart.OnClicked.Subscribe(this, &MatchExitUI::ConfirmRestartClick);
    m_Surrender.OnClicked.Subscribe(this, &MatchExitUI::ConfirmSurrenderClick);
    m_Leave.OnClicked.Subscribe(this, &MatchExitUI::ConfirmExitClick);
}

void MatchExitUI::OpenExitConfirmPanelClick(bool open) {
    // A repeated request stops here, so the match's end does not touch the lock when the menu is
    // already closed.
    if (open == m_View.IsVisible())
        return;
    if (open) {
        // Without a handler the answer stays true.
        bool canOpen = true;
        CanOpenConfirmPanel.Raise(canOpen);
        if (!canOpen)
            return;
        // The fee, the surrender button and the title are worked out at each opening, before the
        // view shows.
        Refresh();
    }
    m_View.SetVisible(open);
    InputState::LockInput(this, open);
}

void MatchExitUI::Refresh() {
    OfferForFee(m_Restart, MenuRestartFee());
    m_Surrender.SetVisible(bool(Find<SingleplayerMatchState>()));
    const std::string title = MatchManager::DescribeCurrent().Title;
    m_View.Set("title", title.empty() ? "Battle" : title);
}

void MatchExitUI::ConfirmExitClick() {
    // The handlers run before this menu's lock is released, and the view is not hidden here.
    OnExitConfirmed.Raise();
    InputState::LockInput(this, false);
}

void MatchExitUI::ConfirmRestartClick() {
    // A restart that is refused leaves the menu open, and input stays locked while it is; one that goes ahead loads
    // the scene anew, which clears every lock.
    if (MenuRestartFee())
        Find<MatchManager>()->Restart();
    else
        ConfirmExitClick();
}

void MatchExitUI::ConfirmSurrenderClick() {
    const Ref<SingleplayerMatchState> match = Find<SingleplayerMatchState>();
    // Surrendering needs a single-player match that is not over and a living entity of mine;
    // otherwise the button leaves the match.
    if (match && !match->IsMatchOver() && match->GetMyAlivePetPlayerEntity()) {
        match->Surrender();
        OpenExitConfirmPanelClick(false);
    } else {
        ConfirmExitClick();
    }
}

void MatchExitUI::ConfirmNextStageClick() {
    // Without an adventure manager there is no next stage to play, so only the lock is released.
    if (const Ref<AdventureMatchManager> manager = Find<AdventureMatchManager>())
        manager->PlayNextStage();
    else
        InputState::LockInput(this, false);
}
