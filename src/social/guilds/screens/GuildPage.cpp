#include "social/guilds/screens/GuildPage.h"

#include "contract/social/GuildRules.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ConfirmationUI.h"
#include "foundation/popups/ProcessPanelUI.h"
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
    if (IsShown())
        CloseDialogs();
    m_View.Hide();
}

void GuildPage::CloseDialogs() {
    Find<TextPromptUI>()->Hide();
    Find<ConfirmationUI>()->Hide();
}

void GuildPage::BeginOperation(std::string_view text) {
    Find<ProcessPanelUI>()->Show(text);
}

Callback<> GuildPage::Succeeding() {
    return {this, [this] {
                GameAudio::PlaySound("confirm");
                CloseDialogs();
                Find<GuildUI>()->RefreshUI();
            }};
}

ErrorCallback GuildPage::Failing(std::string text, std::string logLine) {
    return {this, [text, logLine](const BackendError& error) {
                Log::Warning("{}{}", logLine, error.ErrorMessage);
                Find<ProcessPanelUI>()->Hide();
                Find<TimedPopupUI>()->LaunchError(text);
            }};
}

bool GuildPage::CanBuyName(std::string_view name) {
    using namespace GuildRules;
    std::string problem;
    if (!Find<PlayerCurrency>()->HasEnoughCurrency(GuildCreationPriceHC, CurrencyType::Hard))
        problem = PlayerCurrency::GetNoCurrencyText(CurrencyType::Hard);
    else if (Text::Length(name) < MinGuildNameLength)
        problem = fmt::format("Guild name must have atleast {} characters", MinGuildNameLength);
    if (!problem.empty())
        Find<TimedPopupUI>()->LaunchError(problem);
    return problem.empty();
}
