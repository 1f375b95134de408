#pragma once

#include "foundation/popups/ModalDialog.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"
#include "session/services/SimpleVideoAdBehaviour.h"

class Spinner;
struct WeightedSpin;

/// The prize wheel's panel, and its entry in the main menu.
class LuckySpinUI : public ModalDialog {
public:
    LuckySpinUI() : ModalDialog("liveops/spin/LuckySpinUI.qml") {}

    void Open();

private:
    void OnCreate() override;
    void Refresh();
    void SpinClick();
    void OnVideoResult(ShowResult result);
    /// `pay` uses up the spin, once a prize has been drawn.
    void Spin(void (*pay)());
    void OnSpinFinished(const WeightedSpin& prize);

    Ref<Spinner> m_Spinner;
    SimpleVideoAdBehaviour m_Video;
    bool m_IsAdRequested = false;
    MenuEntry m_Entry{MenuDocks::Spin, "Spin", "ui/spin-wheel"};
    ui::List m_Prizes{m_View, "prizes"};
    ui::Button m_SpinButton{m_View, "spin"};
    ui::Bar m_Cooldown{m_View, "spinCooldown"};
};
