#pragma once

#include "foundation/popups/ModalDialog.h"

struct StoreProduct;

/// The dialog that sells the premium pass of the level rewards.
class LevelPremiumRewardsUI : public ModalDialog {
public:
    Event<> OnPremiumPurchased;

    LevelPremiumRewardsUI() : ModalDialog("liveops/levels/LevelPremiumRewardsUI.qml") {}

    void OpenConfirmPanel(bool open);

private:
    void OnCreate() override;
    void ConfirmPurchaseClick();
    void OnPurchased(const StoreProduct& product);

    ui::List m_Contents{m_View, "passContents"};
    ui::Button m_Buy{m_View, "buyPass"};
};
