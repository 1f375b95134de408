/*
 * Fills a dialog with one product and holds that product until the player confirms.
 * OpenPurchasePanel stores the item and redraws everything that depends on it; the buttons then
 * work on the stored item. What confirming does is left to the derived panel through
 * ConfirmPurchaseItemClick. The skill cards are an extra layer, filled on request and hidden by
 * emptying their list.
 */
#include "liveops/store/PurchasePanelUI.h"

#include "foundation/audio/GameAudio.h"
#include "foundation/cards/GenericSkillCardUI.h"
#include "liveops/store/StoreItemUI.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/obtainables/UnlockItems.h"

namespace {

// Looks only at the direct entries of a bundle and skips those that are not skills: a bundle of
// two skills and a chest gives two cards. Any other item gives none.
std::vector<ui::Props> GetSkillCards(const ObtainableItem& item) {
    std::vector<ui::Props> cards;
    if (const auto* bundle = item.As<ObtainableBundleItem>()) {
        for (const Obtainable& entry : bundle->Items) {
            if (const auto* skill = entry->As<ObtainableSkillItem>())
                cards.push_back({{"card", SkillCardProps(*skill->RewardSkill)}});
        }
    }
    return cards;
}

} // namespace

PurchasePanelUI::PurchasePanelUI(float bundleScale, bool offersDetails)
    : ModalDialog("liveops/store/PurchasePanelUI.qml"), m_BundleScale(bundleScale), m_OffersDetails(offersDetails) {
    // Reads m_Item at the click, so this one subscription serves whichever product was opened
    // last.
    m_Confirm.OnClicked.Subscribe(this, [this] { ConfirmPurchaseItemClick(m_Item); });
    m_ShowDetails.OnClicked.Subscribe(this, &PurchasePanelUI::ShowItemDetailsClick);
    m_HideDetails.OnClicked.Subscribe(this, [this] { m_SkillCards.SetRows({}); });
}

void PurchasePanelUI::OpenPurchasePanel(const Obtainable& item) {
    m_Item = item;
    m_View.Set({{"offer", StoreItemUI::Row(*item, false)},
                {"description", item->GetInfoDescription()},
                {"odds", item->GetRarityString()},
                {"bundleScale", m_BundleScale}});
    m_Contents.SetItems(StoreItemUI::GetContents(*item));
    m_ShowDetails.SetVisible(m_OffersDetails);
    // Clears the cards left from the product shown before, which would otherwise cover the new
    // one.
    m_SkillCards.SetRows({});
    GameAudio::PlaySound("dialog");
    ShowDialog();
}

void PurchasePanelUI::ShowItemDetailsClick() {
    GameAudio::PlaySound("card-zoom");
    m_SkillCards.SetRows(GetSkillCards(*m_Item));
}
