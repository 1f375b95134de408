/*
 * Runs a name change from prompt to server and back. Open fills the shared text prompt, whose
 * callback leads to Confirm; that checks the name, then the gems, and sends the request. The
 * server's answer arrives in OnNameChanged or OnNameRefused, and both take down the process panel
 * that Confirm put up. Gems and free changes are spent on success alone, so a refused name costs
 * nothing.
 */
#include "social/profile/ProfileChangeNameUI.h"

#include "contract/GameConfigurations.h"
#include "engine/text/Markup.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/settings/SettingsUI.h"
#include "foundation/text/Strings.h"
#include "rewards/currency/PlayerCurrency.h"
#include "session/gateway/BackendAPI.h"
#include "session/player/PlayerData.h"
#include "session/player/ServerConfigurations.h"
#include "social/widgets/TextPromptUI.h"

namespace {

constexpr const char* kInvalidName = "Invalid name!";

bool IsFree() {
    return Find<PlayerData>()->NameChangesLeft > 0;
}

// Worked out afresh on each call from the free changes left, so the answer can differ before and
// after SpendNameChange.
int GetPrice() {
    return IsFree() ? 0 : Find<ServerConfigurations>()->Config.NameChangePrice;
}

} // namespace

void ProfileChangeNameUI::OnCreate() {
    // The prompt is a dialog of its own, so closing the settings would otherwise leave it
    // standing.
    Find<SettingsUI>()->OnSettingsOpened.Subscribe(this, [](bool open) {
        if (!open)
            Find<TextPromptUI>()->Hide();
    });
}

void ProfileChangeNameUI::Open() {
    const PlayerData& player = *Find<PlayerData>();
    Find<TextPromptUI>()->Open({.Title = "Change Name",
                                .Note = fmt::format("Free changes: {}", player.NameChangesLeft),
                                .Placeholder = "Your name",
                                .Action = "Change",
                                .Text = player.PlayerName(),
                                .Price = GetPrice(),
                                .MaxLength = GameConfigurations::MaxNameLength},
                               {this, &ProfileChangeNameUI::Confirm});
}

void ProfileChangeNameUI::Confirm(const std::string& name) {
    // The name comes trimmed from the prompt, which clears its old failure text before calling
    // here, so a failure set now stays visible.
    if (!PlayerData::IsValidName(name, Find<PlayerData>()->PlayerName())) {
        Find<TextPromptUI>()->SetFailure(IsFree() ? kInvalidName : Strings::AlertInvalidName);
        if (!IsFree())
            Find<TimedPopupUI>()->LaunchError(Strings::AlertInvalidName);
    } else if (!Find<PlayerCurrency>()->HasEnoughCurrency(GetPrice(), CurrencyType::Hard)) {
        Find<TextPromptUI>()->Hide();
        Find<TimedPopupUI>()->LaunchError(PlayerCurrency::GetNoCurrencyText(CurrencyType::Hard));
    } else {
        GameAudio::PlaySound("confirm");
        Find<ProcessPanelUI>()->Show();
        Find<BackendAPI>()->SetDisplayName(name, {this, &ProfileChangeNameUI::OnNameChanged},
                                           {this, &ProfileChangeNameUI::OnNameRefused});
    }
}

void ProfileChangeNameUI::OnNameChanged(const DisplayNameResult& result) {
    Find<PlayerData>()->SetName(result.DisplayName, false);
    // The charge must come before SpendNameChange, because IsFree and GetPrice read the count
    // which that call uses up. With one free change left, asking afterwards would find 0 left and
    // take gems for it.
    if (!IsFree())
        Find<PlayerCurrency>()->Decrease(GetPrice(), CurrencyType::Hard, true);
    Find<PlayerData>()->SpendNameChange();
    Find<ProcessPanelUI>()->Hide();
    Find<TextPromptUI>()->Hide();
}

void ProfileChangeNameUI::OnNameRefused(const BackendError& error) {
    // While the process panel is active the prompt ignores a confirmation, so it has to go before
    // the player can try another name.
    Find<ProcessPanelUI>()->Hide();
    Find<TextPromptUI>()->SetFailure(kInvalidName);
    Find<TextPromptUI>()->SetText(Find<PlayerData>()->PlayerName());
    Find<TimedPopupUI>()->LaunchError(Markup::Escape(error.ErrorMessage));
}
