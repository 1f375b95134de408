/*
 * Fills the settings screen and connects its buttons to the panels they open. OnCreate builds the
 * display switches and subscribes the click handlers, and later clicks lead to Open, the panel
 * functions or QuitClick. The state of a display switch lives in the preferences in inverted form:
 * a present key means off.
 */
#include "foundation/settings/SettingsUI.h"

#include "contract/GameConfigurations.h"
#include "engine/Engine.h"
#include "foundation/settings/GamePreferences.h"
#include "session/login/GoogleAuthUI.h"
#include "session/startup/QuitApplication.h"

SettingsUI::DisplaySwitch::DisplaySwitch(ui::View& view, const char* key) : Toggle(view, key), Key(key) {
    // Presence of the key is what counts, not the 1 stored under it. The handler captures the
    // pointer, not the text, so the key must outlive the switch.
    OnToggled.Subscribe(this, [key](bool on) { on ? Prefs::Delete(key) : Prefs::SetInt(key, 1); });
}

bool SettingsUI::IsBackPressAllowed() const {
    const Ref<GoogleAuthUI> account = Find<GoogleAuthUI>();
    return !account || !account->IsLoginInfoShown();
}

void SettingsUI::Open(bool open) {
    m_VersionText.SetText(GameConfigurations::AppVersion);
    m_Sound.Refresh();
    m_Music.Refresh();
    // Both panels are views of their own, so hiding m_View alone would leave them up. They are
    // hidden on opening too, so that the screen starts without them.
    m_CreatorsPanel.Hide();
    m_AdvancedSettingsPanel.Hide();
    m_View.SetVisible(open);
    OnSettingsOpened.Raise(open);
    OnOpened.Raise(open, *this);
}

void SettingsUI::OpenAdvancedSettingsClick(bool open) {
    for (DisplaySwitch& toggle : m_Switches)
        toggle.SetOn(!Prefs::Has(toggle.Key));
    m_AdvancedSettingsPanel.SetVisible(open);
}

void SettingsUI::OnCreate() {
    using namespace GamePreferences;
    // The switches live in a deque because adding at its end never moves the earlier ones, whose
    // addresses were handed to Subscribe in their constructors.
    for (const char* key :
         {kDisableAutoTarget, kDisableDeathEffects, kDisableTileEffects, kDisableStatusList, kDisableCharacterNames})
        m_Switches.emplace_back(m_AdvancedSettingsPanel, key);

    m_OpenButton.OnClicked.Subscribe(this, [this] { Open(true); });
    m_Advanced.OnClicked.Subscribe(this, [this] { OpenAdvancedSettingsClick(true); });
    m_CloseAdvanced.OnClicked.Subscribe(this, [this] { OpenAdvancedSettingsClick(false); });
    m_Credits.OnClicked.Subscribe(this, [this] { m_CreatorsPanel.Show(); });
    m_CloseCredits.OnClicked.Subscribe(this, [this] { m_CreatorsPanel.Hide(); });
    WireQuitConfirmation();
    m_MenuEntry.Show();
}

void SettingsUI::WireQuitConfirmation() {
    // The confirmName has to stay equal to the name under which m_ConfirmQuit is bound, or that
    // button would no longer match.
    m_ExitConfirmPanel.Set(
        {{"title", "Quit"}, {"text", "Do you want to leave the game?"}, {"confirmName", "quitGame"}});
    m_Quit.OnClicked.Subscribe(this, [this] { OpenQuitConfirmClick(true); });
    m_CancelQuit.OnClicked.Subscribe(this, [this] { OpenQuitConfirmClick(false); });
    m_ConfirmQuit.OnClicked.Subscribe(this, &SettingsUI::QuitClick);
}

void SettingsUI::QuitClick() {
    // The player's changes are saved first, for as long as that takes.
    if (const Ref<QuitApplication> quit = Find<QuitApplication>())
        quit->QuitApplicationClick();
    else
        Engine::Current().RequestClose();
}
