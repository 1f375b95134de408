/*
 * Gives the guild pages their shared life cycle and the callbacks that end their server
 * operations. A page is drawn and then shown, and its dialogs are closed before it is hidden.
 * Operations end in Succeeding, which refreshes the whole window, or in Failing, which unblocks it
 * and reports the error; Paying wraps a further step with the local deduction of a price.
 */
#include "social/guilds/screens/GuildPage.h"

#include "contract/social/GuildRules.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "foundation/popups/ConfirmationUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "rewards/currency/PlayerCurrency.h"
#include "social/guilds/screens/GuildUI.h"
#include "social/widgets/TextPromptUI.h"

GuildPage::GuildPage(SocialCategory category, std::string_view file)
    : m_View(fmt::format("social/guilds/screens/{}", file), "guild.page"), m_Category(category) {}

void GuildPage::Show() {
    RefreshUI();
    m_View.Show();
}

void GuildPage::Hide() {
    // Must come before the view is hidden, since the dialogs are closed for a visible page alone.
    CloseDialogsIfShown();
    m_View.Hide();
}

void GuildPage::CloseDialogsIfShown() {
    // The dialogs are shared between pages. The window hides every page but the current one, and
    // without this check a page already hidden would close a dialog that belongs to another.
    if (IsShown())
        CloseDialogs();
}

void GuildPage::CloseDialogs() {
    Find<TextPromptUI>()->Hide();
    Find<ConfirmationUI>()->Hide();
}

void GuildPage::RedrawWhenRefreshed() {
    Find<GuildUI>()->OnRefreshUIWhileOpen.Subscribe(this, [this](SocialCategory shown) {
        if (shown == m_Category)
            RefreshUI();
    });
}

Callback<> GuildPage::Succeeding() {
    return {this, [this] {
                // CloseDialogs is virtual, so a page's own popup is closed here. The refresh also
                // hides the block panel, so callers need not do it.
                GuildUI::PlayActionSound(true);
                CloseDialogs();
                Find<GuildUI>()->RefreshUI();
            }};
}

Callback<> GuildPage::Paying(Callback<> then) {
    // Saving the deduction too would charge the player twice: the server takes the price in the call that grants the
    // name, since a price paid in a call of its own could be left unpaid.
    return {this, [then] {
                Find<PlayerCurrency>()->Decrease(GuildRules::GuildCreationPriceHC, CurrencyType::Hard, false);
                then();
            }};
}

ErrorCallback GuildPage::Failing(std::string text, std::string logLine, bool warning) {
    // The texts are captured by value because the callback can run long after the caller's
    // arguments are gone.
    return {this, [text, logLine, warning](const BackendError& error) {
                warning ? Log::Warning("{}{}", logLine, error.ErrorMessage)
                        : Log::Info("{}{}", logLine, error.ErrorMessage);
                GuildUI::DisableBlockPanel();
                Find<TimedPopupUI>()->LaunchError(text);
            }};
}

bool GuildPage::CanBuyName(std::string_view name) {
    using namespace GuildRules;
    std::string problem;
    // The price is checked first, so a player who lacks the currency and typed too short a name is
    // told about the currency. A name of exactly the minimum length passes.
    if (!Find<PlayerCurrency>()->HasEnoughCurrency(GuildCreationPriceHC, CurrencyType::Hard))
        problem = PlayerCurrency::GetNoCurrencyText(CurrencyType::Hard);
    else if (Text::Length(name) < MinGuildNameLength)
        problem = GuildUI::GetGuildString(GuildString::GuildNameTooShort);
    if (!problem.empty())
        Find<TimedPopupUI>()->LaunchError(problem);
    return problem.empty();
}
