#pragma once

#include "foundation/backkey/BackPressMono.h"
#include "rewards/energy/EnergyRewardedVideoAd.h"

enum class PurchaseResult;

/// The panel that offers more energy: a full recharge to buy, and a little for watching a video.
class RefillEnergyUI : public BackPressMono {
public:
    void OpenClick(bool open);
    std::function<void()> GetBackPressAction() override;

private:
    void OnCreate() override;
    void RefreshBalance();
    void PurchaseClick();
    void OnPurchaseResult(PurchaseResult result, const Obtainable& refill);

    ui::View m_View{"rewards/energy/RefillEnergyUI.qml", ui::Layer::Popup};
    ui::Button m_Close{m_View, "close"};
    ui::Button m_Buy{m_View, "buyEnergy"};
    EnergyRewardedVideoAd m_Video{m_View};
    RoutineHandle m_CooldownRefresh;
};
