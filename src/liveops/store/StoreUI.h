#pragma once

#include "foundation/backkey/MenuPage.h"
#include "liveops/store/PurchasePanelUI.h"
#include "liveops/store/StoreDisplayWindowUI.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"
#include "rewards/obtainables/ObtainableItem.h"

class CounterUI;

/// The store's screen: the Offers page, and a page of cards for each other category.
class StoreUI : public MenuPage {
public:
    int GetId() const override { return 8; }
    /// Not while its purchase is being confirmed.
    bool IsBackPressAllowed() const override;
    StoreUI() : MenuPage("liveops/store/StoreUI.qml") {}

    void OpenStoreClick(bool open);
    void OpenStoreClick(StoreCategory category);
    void ConfirmPurchaseItemClick(const Obtainable& item);

private:
    void OnCreate() override;
    void OnBack() override { OpenStoreClick(false); }
    void ShowCategoryClick(StoreCategory category);
    /// The cards of the page on show, with what is sold out now; the page keeps its products.
    void Refresh();
    void OnPurchased(const Obtainable& item);

    StoreCategory m_CurrentCategory = StoreCategory::Offers;
    Obtainables m_Items;
    MenuEntry m_Entry{MenuDocks::Store, "Store", "glyph/shop:gold"};
    ui::List m_Tabs{m_View, "storeTabs"};
    ui::List m_Cards{m_View, "products"};
    StoreDisplayWindowUI m_DisplayWindow{m_View};
};

/// Asks before the store's screen buys something.
class StoreConfirmUI : public PurchasePanelUI {
public:
    StoreConfirmUI() : PurchasePanelUI(1.2f, true) {}

private:
    void ConfirmPurchaseItemClick(const Obtainable& item) override;
};

/// Makes a counter a shortcut to the page of the store that fills it.
class StoreCategoryButton : public Component {
public:
    StoreCategoryButton(CounterUI& counter, StoreCategory category);
};
