#pragma once

#include "foundation/popups/ModalDialog.h"
#include "items/cells/ShakeOverBlocker.h"
#include "items/model/WearableItemData.h"

enum class PurchaseResult;

/// The layout of an item upgrade and what it does when a step reports back: a toast for a refusal, or the success
/// effect, the event and the announcement, then the next step or closing.
class UpgradePanel : public ModalDialog {
public:
    /// The item, after a step that the server took.
    Event<const WearableItemData&> OnUpgraded;

    /// Shows the item open in the details panel, or hides.
    virtual void Open(bool open) = 0;
    /// The kind at the next rarity and the first tier; a Heroic item of a tier set goes one tier up instead.
    static WearableItemData Preview(const WearableItemData& item);

protected:
    UpgradePanel() : ModalDialog("items/upgrades/ItemUpgradeUI.qml") {}

    void OnCreate() override;
    virtual void UpgradeClick() = 0;
    /// Shows `item` beside `next`, with `stats` and `price`.
    void Present(const WearableItemData& item, const WearableItemData& next, std::vector<ui::Props> stats,
                 std::vector<ui::Props> price);
    /// `tierStep` ends the announcement with the new tier.
    void HandleResult(PurchaseResult result, const OwnedItem& item, bool tierStep);

private:
    Routine PlaySuccessEffect(OwnedItem item);

    RoutineHandle m_Effect;
    ui::List m_Stats{m_View, "stats"};
    ui::List m_Price{m_View, "price"};
    ui::Button m_Upgrade{m_View, "confirmUpgrade"};
    ui::Widget m_Effects{m_View, "upgradeEffects"};
    ShakeOverBlocker m_Shake{m_View};
};
