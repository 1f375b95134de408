#pragma once

#include "foundation/backkey/BackPressMono.h"

enum class MatchMakingState;
enum class PvPFilterType;

/// The back key of the main menu: closes the menu opened last or, with none open, asks whether to quit.
class BackPressUIHandler : public Component {
public:
    /// A menu is open, or the chests or the hatchery.
    bool IsPanelActive() const;
    /// The menu that the back key would close next, or null.
    Ref<BackPressMono> GetTopPanel() const;

private:
    void OnCreate() override;
    void OnUIOpened(bool open, BackPressMono& panel);
    /// Keeps the key from offering to quit while a duel is being arranged.
    void OnMultiplayerStateChanged(MatchMakingState state, PvPFilterType filter);
    void HandleBackPress();
    void TryInvokeLastBackPress();
    void RevealTop();

    std::vector<Ref<BackPressMono>> m_BackPressActions;
    bool m_IsBackPressBlocked = false;
};
