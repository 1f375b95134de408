/*
 * Declares the arena's shop strip, whose items stay in the order of its cards.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "liveops/store/ItemPurchaser.h"
#include "rewards/obtainables/Obtainable.h"

/// The strip of wares along the bottom of the arena.
class PvpShopUI : public Component {
public:
    PvpShopUI();

private:
    void OnCreate() override;
    void Refresh();
    void RefreshItems();
    void PurchaseItemClick(int index);
    void ConfirmPurchaseItemClick(const Obtainable& item);
    void OnPurchased(PurchaseResult result, const Obtainable& item);

    Obtainables m_Items;
    // Must stay above m_Cards, which is built from it: members are initialised in order of
    // declaration.
    ui::View m_View;
    ui::List m_Cards{m_View, "pvpWares"};
};
