/*
 * Offers a player without a guild two ways into one: founding it for a price, or applying to one
 * by name. Both open the shared text prompt, whose answer comes back to CreateGuild or
 * ApplyToGuild. Founding keeps the window blocked until the new guild is loaded, while applying
 * closes the prompt as soon as the request is sent.
 */
#include "social/guilds/screens/NoGuildUI.h"

#include "engine/text/Text.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "social/guilds/Guilds.h"
#include "social/guilds/screens/GuildUI.h"
#include "social/widgets/TextPromptUI.h"

using namespace GuildRules;

void NoGuildUI::OnCreate() {
    m_Create.OnClicked.Subscribe(this, &NoGuildUI::AskToCreate);
    m_Apply.OnClicked.Subscribe(this, &NoGuildUI::AskToApply);
}

void NoGuildUI::RefreshUI() {
    m_View.Set({{"price", GuildCreationPriceHC}, {"maxMembers", MaxPlayers}});
}

void NoGuildUI::AskToCreate() {
    Find<TextPromptUI>()->Open({.Title = "Create Guild",
                                .Note = "What name shall your banner bear?",
                                .Placeholder = "Guild name",
                                .Action = "Create",
                                .Price = GuildCreationPriceHC,
                                .MaxLength = MaxGuildNameLength},
                               {this, &NoGuildUI::CreateGuild});
}

void NoGuildUI::CreateGuild(const std::string& name) {
    // CanBuyName has already told the player what is wrong. The prompt is not closed here, so the
    // name can be corrected.
    if (!CanBuyName(name))
        return;
    GuildUI::EnableBlockPanel("Creating guild...");
    // The window stays blocked until the load of the new guild, which the manager has started, redraws it.
    const Callback<> created = Paying({this, [this] {
                                           CloseDialogs();
                                           GuildUI::PlayActionSound(true);
                                       }});
    Find<Guilds>()->CreateGuild(
        name, {this, [created] { created(); }},
        Failing(GuildUI::GetGuildString(GuildString::GuildNameInUse), "[NoGuildUI] OnFailedToCreateGuild: "));
}

void NoGuildUI::AskToApply() {
    Find<TextPromptUI>()->Open({.Title = "Apply to Guild",
                                .Note = "Which guild would you like to join?",
                                .Placeholder = "Guild name",
                                .Action = "Apply",
                                .MaxLength = MaxGuildNameLength},
                               {this, &NoGuildUI::ApplyToGuild});
}

void NoGuildUI::ApplyToGuild(const std::string& name) {
    // Nothing is sent for a name shorter than a guild's name can be, and this page leaves the
    // prompt open. No currency is checked, as applying has no price.
    if (Text::Length(name) < MinGuildNameLength)
        return Find<TimedPopupUI>()->LaunchError(GuildUI::GetGuildString(GuildString::GuildIdInvalid));
    Find<Guilds>()->ApplyToGuild(name, {this, [] { GuildUI::PlayActionSound(true); }},
                                 Failing(Strings::AlertFailed, "[NoGuildUI] OnFailedToApply: "));
    // Runs without waiting for the answer, so a refusal arrives as a toast after the prompt has
    // closed.
    CloseDialogs();
}
