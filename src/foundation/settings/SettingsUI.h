#pragma once

#include "foundation/audio/AudioButtonUI.h"
#include "foundation/backkey/MenuPage.h"

#include <deque>

/// The settings screen with its display switches and credits, and the question whether to quit. Other features put
/// their sections into its docks "settingsProfile" and "settingsAccount".
class SettingsUI : public MenuPage {
public:
    int GetId() const override { return 10; }
    /// Not while the account section's sign-in message is up.
    bool IsBackPressAllowed() const override;
    Event<bool> OnSettingsOpened;

    SettingsUI() : MenuPage("foundation/settings/SettingsUI.qml") {}

    void Open(bool open);
    void OpenAdvancedSettingsClick(bool open);
    void OpenQuitConfirmClick(bool open) { m_ExitConfirmPanel.SetVisible(open); }
    /// Quits once everything has been saved.
    void QuitClick();

private:
    /// A toggle for a feature that is off while its key is in the preferences.
    struct DisplaySwitch : ui::Toggle {
        DisplaySwitch(ui::View& view, const char* key);

        const char* Key;
    };

    void OnCreate() override;
    void OnBack() override { Open(false); }
    void WireQuitConfirmation();

    ui::View m_MenuEntry{"foundation/settings/SettingsButton.qml", "menu.settings", ui::Making::WithScene};
    ui::Button m_OpenButton{m_MenuEntry, "settings"};

    ui::Label m_VersionText{m_View, "version"};
    AudioButtonUI m_Sound{m_View, "sound", AudioType::Sound};
    AudioButtonUI m_Music{m_View, "music", AudioType::Music};
    ui::Button m_Advanced{m_View, "advanced"};
    ui::Button m_Credits{m_View, "credits"};
    ui::Button m_Quit{m_View, "quit"};

    ui::View m_AdvancedSettingsPanel{"foundation/settings/AdvancedSettings.qml", ui::Layer::Popup};
    ui::Button m_CloseAdvanced{m_AdvancedSettingsPanel, "close"};
    std::deque<DisplaySwitch> m_Switches;

    ui::View m_CreatorsPanel{"foundation/settings/Credits.qml", ui::Layer::Popup};
    ui::Button m_CloseCredits{m_CreatorsPanel, "close"};

    ui::View m_ExitConfirmPanel{"foundation/popups/Question.qml", ui::Layer::Popup};
    ui::Button m_ConfirmQuit{m_ExitConfirmPanel, "quitGame"};
    ui::Button m_CancelQuit{m_ExitConfirmPanel, "cancel"};
};
