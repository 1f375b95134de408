#pragma once

#include "foundation/popups/ModalDialog.h"
#include "modes/launch/PossibleLootUI.h"

/// The base of the panels that show one product with its price, before it is bought.
class PurchasePanelUI : public ModalDialog {
public:
    void OpenPurchasePanel(const Obtainable& item);

protected:
    /// `bundleScale`: how much larger a bundle's picture is drawn. `offersDetails`: the panel has a button that shows
    /// the skills a bundle holds.
    PurchasePanelUI(float bundleScale, bool offersDetails);

    virtual void ConfirmPurchaseItemClick(const Obtainable& item) = 0;

private:
    void ShowItemDetailsClick();

    float m_BundleScale;
    bool m_OffersDetails;
    Obtainable m_Item;
    ui::Button m_Confirm{m_View, "confirmPurchase"};
    ui::Button m_ShowDetails{m_View, "bundleDetails"};
    ui::Button m_HideDetails{m_View, "hideBundleDetails"};
    PossibleLootUI m_Contents{m_View, "bundleItem"};
    ui::List m_SkillCards{m_View, "bundleSkills"};
};
