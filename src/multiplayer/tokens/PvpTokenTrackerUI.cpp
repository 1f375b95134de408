/*
 * Two counters that copy the figures of PvpTokens into their text, once on creation and again on
 * each update event.
 */
#include "multiplayer/tokens/PvpTokenTrackerUI.h"

#include "multiplayer/tokens/PvpTokens.h"
#include "rewards/currency/CurrencyUIHelper.h"

#include <fmt/format.h>

void PvpTokenTrackerUI::OnCreate() {
    Find<PvpTokens>()->OnTokensUpdated.Subscribe(this, &PvpTokenTrackerUI::Refresh);
    // Shows the present figure without waiting for an event.
    Refresh();
}

void PvpTokenTrackerUI::Refresh() {
    SetText(CurrencyUIHelper::FormatAmount(Find<PvpTokens>()->CurrentTokens));
}

void PvpTokenPoolTrackerUI::OnCreate() {
    Find<PvpTokens>()->OnTokenPoolUpdated.Subscribe(this, &PvpTokenPoolTrackerUI::Refresh);
    Refresh();
}

void PvpTokenPoolTrackerUI::Refresh() {
    const PvpTokens& tokens = *Find<PvpTokens>();
    // A pool of 30 with a maximum of 100 reads "30/100".
    SetText(fmt::format("{}/{}", tokens.CurrentTokenPool, tokens.MaxTokenPool));
    m_View.Set({{"value", tokens.CurrentTokenPool}, {"maximum", tokens.MaxTokenPool}});
}
