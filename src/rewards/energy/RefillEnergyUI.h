#pragma once

#include "foundation/popups/ModalDialog.h"
#include "rewards/energy/EnergyRewardedVideoAd.h"

enum class PurchaseResult;

/// The panel that offers more energy: a full recharge to buy, and a little for watching a video.
class RefillEnergyUI : public ModalDialog {
public:
    RefillEnergyUI() : ModalDialog("rewards/energy/RefillEnergyUI.qml") {}

    void OpenClick(bool open);

private:
    void OnCreate() override;
    void RefreshBalance();
    void PurchaseClick();
    void OnPurchaseResult(PurchaseResult result, const Obtainable& refill);

    ui::Button m_Buy{m_View, "buyEnergy"};
    EnergyRewardedVideoAd m_Video{m_View};
};
