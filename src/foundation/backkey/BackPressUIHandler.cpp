/*
 * Keeps the open menus as a stack, fed by their OnOpened events, and spends a back press on its
 * top. A press is dropped while a blocker is busy; with the stack empty it opens the quit
 * question, unless matchmaking is under way. When a closing menu leaves the top, the one beneath
 * is told that it is visible again.
 */
#include "foundation/backkey/BackPressUIHandler.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "foundation/backkey/IBackKeyBlocker.h"
#include "foundation/settings/SettingsUI.h"
#include "multiplayer/matchmaking/RealtimeEloMatchMaking.h"
#include "rewards/chests/ChestsUI.h"
#include "rewards/eggs/EggHatchUI.h"

void BackPressUIHandler::OnCreate() {
    if (const Ref<RealtimeEloMatchMaking> matchMaking = Find<RealtimeEloMatchMaking>())
        matchMaking->OnStateChanged.Subscribe(this, &BackPressUIHandler::OnMultiplayerStateChanged);
    // Menus are gathered once, here, so one created later is not heard unless it is subscribed
    // too.
    for (const auto& panel : FindAll<BackPressMono>())
        panel->OnOpened.Subscribe(this, &BackPressUIHandler::OnUIOpened);
    Input::Current().OnBack.Subscribe(this, &BackPressUIHandler::HandleBackPress);
}

void BackPressUIHandler::OnMultiplayerStateChanged(MatchMakingState state, PvPFilterType) {
    m_IsBackPressBlocked = state != MatchMakingState::Disconnected;
}

void BackPressUIHandler::OnUIOpened(bool open, BackPressMono& panel) {
    // The search keeps a menu from being listed twice: a second open event leaves it at its place.
    const auto found = std::ranges::find(m_BackPressActions, Ref(&panel));
    if (open && found == m_BackPressActions.end()) {
        m_BackPressActions.push_back(&panel);
    } else if (!open && found != m_BackPressActions.end() && found + 1 == m_BackPressActions.end()) {
        // Only the top leaves: one that closes beneath another keeps its place until a back press takes it.
        m_BackPressActions.pop_back();
        RevealTop();
    }
}

bool BackPressUIHandler::IsPanelActive() const {
    const Ref<ChestsUI> chests = Find<ChestsUI>();
    const Ref<EggHatchUI> hatchery = Find<EggHatchUI>();
    return (chests && chests->IsOpen()) || (hatchery && hatchery->IsOpen()) || !m_BackPressActions.empty();
}

Ref<BackPressMono> BackPressUIHandler::GetTopPanel() const {
    return m_BackPressActions.empty() ? nullptr : m_BackPressActions.back();
}

void BackPressUIHandler::HandleBackPress() {
    if (IBackKeyBlocker::IsAnyBlocking())
        return;
    const Ref<SettingsUI> settings = Find<SettingsUI>();
    if (!m_BackPressActions.empty())
        TryInvokeLastBackPress();
    else if (settings && !m_IsBackPressBlocked)
        settings->OpenQuitConfirmClick(true);
}

void BackPressUIHandler::TryInvokeLastBackPress() {
    const Ref<BackPressMono> top = m_BackPressActions.back();
    // A menu that refuses stays on top and uses up the press, so nothing beneath it closes.
    if (!top->IsBackPressAllowed()) {
        Log::Info("[BackPressUIHandler] Back press not allowed");
        return;
    }
    // Taken off before closing, so that a closed event raised by the action finds no entry; left
    // on, it would be popped there and RevealTop would run twice.
    m_BackPressActions.pop_back();
    Log::Info("[BackPressUIHandler] Dequeue ({})", top->GetId());
    if (const auto close = top->GetBackPressAction()) {
        close();
        RevealTop();
    }
}

void BackPressUIHandler::RevealTop() {
    if (!m_BackPressActions.empty())
        m_BackPressActions.back()->OnVisible();
}
