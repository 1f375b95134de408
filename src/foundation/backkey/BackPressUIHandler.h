#pragma once

#include "foundation/backkey/BackPressMono.h"

/// The back key of the main menu: closes the menu opened last or, with none open, asks whether to quit.
class BackPressUIHandler : public Component {
public:
    /// Keeps the key from offering to quit, as it must while a duel is being arranged.
    void SetBackPressBlocked(bool blocked) { m_IsBackPressBlocked = blocked; }
    bool IsPanelActive() const { return !m_BackPressActions.empty(); }

private:
    void OnCreate() override;
    void OnUIOpened(bool open, BackPressMono& panel);
    void HandleBackPress();
    void TryInvokeLastBackPress();
    void RevealTop();

    std::vector<Ref<BackPressMono>> m_BackPressActions;
    bool m_IsBackPressBlocked = false;
};
