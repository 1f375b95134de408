/*
 * Fills the three offers of the page: the featured product, the daily skill and the membership.
 * Each part is looked up anew at every call of SetDisplayWindows and hidden when there is nothing
 * to offer. The clicks lead to different panels: the featured product goes to the store's
 * confirmation, the other two to their own.
 */
#include "liveops/store/StoreDisplayWindowUI.h"

#include "liveops/daily/DailyOffers.h"
#include "liveops/daily/StoreDailySkillOfferUI.h"
#include "liveops/membership/MembershipManager.h"
#include "liveops/membership/MembershipPanelUI.h"
#include "liveops/store/Store.h"
#include "liveops/store/StoreItemUI.h"
#include "liveops/store/StoreUI.h"
#include "rewards/obtainables/UnlockItems.h"

namespace {

// The number of the window this page shows, matched against the numbers in DisplayItemsMap.
constexpr int kDisplayId = 0;

} // namespace

StoreDisplayWindowUI::StoreDisplayWindowUI(ui::View& view)
    : Widget(view, "offersPage"),
      m_Buy(view, "displayWindow"),
      m_SkillOffer(view, "storeSkillOffer"),
      m_Membership(view, "storeMembership"),
      m_Contents(view, "displayItem") {
    // The product is looked up at the click and not remembered from the last fill, so the panel
    // opens with what the window holds at that moment.
    m_Buy.OnClicked.Subscribe(
        this, [] { Find<StoreConfirmUI>()->OpenPurchasePanel(Find<Store>()->GetDisplayItem(kDisplayId)); });
    m_SkillOffer.OnClicked.Subscribe(this, [] { Find<StoreDailySkillOfferUI>()->Open(); });
    m_Membership.OnClicked.Subscribe(this, [] { Find<MembershipPanelUI>()->Open(); });
}

void StoreDisplayWindowUI::SetDisplayWindows() {
    const Obtainable featured = Find<Store>()->GetDisplayItem(kDisplayId);
    Set("hasFeatured", featured != nullptr);
    // Without a featured product the old texts and tiles stay set, and the hasFeatured flag alone
    // tells the view that the window is empty.
    if (featured) {
        Set("featured", StoreItemUI::Row(*featured, Find<StoreItemsData>()->IsSoldOut(*featured))
                            .Set("description", featured->GetInfoDescription()));
        m_Contents.SetItems(StoreItemUI::GetContents(*featured));
    }

    const Obtainable skill = Find<DailyOffers>()->SkillOffer;
    m_SkillOffer.SetVisible(skill != nullptr);
    // The sold-out mark has another source for each offer: StoreItemsData for the featured
    // product, ownership for the skill and the running subscription for the membership.
    if (skill)
        m_SkillOffer.Set("offer", StoreItemUI::Row(*skill, skill->IsOwned()).Set("info", "Today only"));

    const MembershipManager& membership = *Find<MembershipManager>();
    const Obtainable product = membership.GetItem();
    m_Membership.SetVisible(product != nullptr);
    if (product)
        m_Membership.Set("offer", StoreItemUI::Row(*product, membership.IsSubscribed));
}
