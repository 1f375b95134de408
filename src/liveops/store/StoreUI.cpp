/*
 * Shows the store as tabs and cards, and starts the purchases made from them. Choosing a category
 * loads its products into m_Items, and Refresh redraws tabs, cards and offers from that list and
 * the current sold-out state. A click on a product opens StoreConfirmUI, which hands the confirmed
 * item back to this screen for Checkout to buy. Purchases, skill unlocks, membership changes and
 * the daily video each cause a redraw. Card positions and m_Items are offset by the video's card,
 * which both filling and clicking must respect.
 */
#include "liveops/store/StoreUI.h"

#include "engine/core/Enum.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/effects/CurrencyEffectUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "hero/skills/Skills.h"
#include "liveops/daily/DailyAdReward.h"
#include "liveops/membership/MembershipManager.h"
#include "liveops/store/Checkout.h"
#include "liveops/store/Store.h"
#include "liveops/store/StoreItemUI.h"
#include "modes/adventure/Adventure.h"
#include "rewards/currency/CounterUI.h"
#include "rewards/presentation/RewardShow.h"
#include "session/login/GoogleAuthUI.h"
#include "session/services/PlatformServices.h"

namespace {

/// The card of the daily video stands before the products.
constexpr int kAdvertCards = 1;

// Starts from the row of the video's reward and replaces what a product would say about its price.
// The watched state takes the place of sold out.
ui::Props DescribeAdvert() {
    const DailyAdReward& advert = *Find<DailyAdReward>();
    return StoreItemUI::Row(*advert.GetReward(), advert.IsWatched())
        .Set("id", "Video")
        .Set("price", "Free")
        .Set("priceSprite", "glyph/clapperboard:snow")
        .Set("info", "Daily");
}

} // namespace

void StoreUI::OnCreate() {
    m_Entry.OnClicked.Subscribe(this, [this] { OpenStoreClick(true); });
    // The row index is cast straight to a category, which works because Refresh adds the tabs in
    // the order of the enum's values, from 0.
    m_Tabs.On("chosen", this, [this](int index) { ShowCategoryClick(static_cast<StoreCategory>(index)); });
    m_Cards.On("chosen", this, [this](int index) {
        // Index 0 is the video and the rest are shifted by one: card 3 opens m_Items[2].
        if (index < kAdvertCards)
            Find<DailyAdReward>()->ShowVideoAd();
        else
            Find<StoreConfirmUI>()->OpenPurchasePanel(m_Items.at(index - kAdvertCards));
    });
    Find<Store>()->OnStoreItemPurchased.Subscribe(this, &StoreUI::Refresh);
    Find<DailyAdReward>()->OnRefreshed.Subscribe(this, &StoreUI::Refresh);
    // The daily skill and the membership on the Offers page are bought on panels of their own.
    Find<Skills>()->OnSkillUnlocked.Subscribe(this, &StoreUI::Refresh);
    Find<MembershipManager>()->OnUpdated.Subscribe(this, &StoreUI::Refresh);
    m_Entry.SetLocked(!Find<Adventure>()->IsTutorialsCompleted());
    m_Entry.Show();
}

void StoreUI::OpenStoreClick(bool open) {
    if (open)
        return OpenStoreClick(StoreCategory::Offers);
    // Closing resets the currency effects as opening does, so none carries over from one showing
    // to the next.
    Find<CurrencyEffectUI>()->ResetUI();
    SetShown(false);
}

// Checks the tutorials itself although the menu entry is locked, because the counters' shortcuts
// call it directly.
void StoreUI::OpenStoreClick(StoreCategory category) {
    if (!Find<Adventure>()->IsTutorialsCompleted())
        return Find<TimedPopupUI>()->LaunchError(Strings::AlertCompleteTutorials);

    Find<CurrencyEffectUI>()->ResetUI();
    GameAudio::PlaySound("panel-open");
    m_View.Show();
    ShowCategoryClick(category);
    // Scrolls to the last card: with five products that is 1 + 5 - 1 = 5. With none it is 0, the
    // video's card.
    if (category == StoreCategory::Consumables)
        m_Cards.ScrollTo(kAdvertCards + static_cast<int>(m_Items.size()) - 1);
    OnOpened.Raise(true, *this);
}

void StoreUI::ShowCategoryClick(StoreCategory category) {
    // The page on show is kept while it holds products; the Offers page holds none, so it is always built again.
    if (category == m_CurrentCategory && !m_Items.empty())
        return;
    // The exchange stores the new category and yields the old one. A first opening on Offers, the
    // initial value, therefore counts as no change and turns no page.
    const bool isAnother = std::exchange(m_CurrentCategory, category) != category;
    // The Offers page draws its products through m_DisplayWindow, so its card list stays empty.
    m_Items = m_CurrentCategory == StoreCategory::Offers ? Obtainables{} : Find<Store>()->GetItems(m_CurrentCategory);
    // While the payment service is not ready, real-money products are left out of the page. This
    // happens when the page is built; Refresh does not bring them back.
    if (!Find<IPurchaseService>()->IsReady())
        std::erase_if(m_Items, [](const Obtainable& item) { return item->CurrencyType == CurrencyType::Real; });
    Refresh();
    // Comes after Refresh, so that the page turns with its new cards already set.
    if (isAnother)
        m_View.Call("turnPage");
}

void StoreUI::Refresh() {
    std::vector<ui::Props> tabs;
    // StoreCategory::None serves as the number of tabs, so it must follow the real categories, and
    // their values must run from 0 without gaps.
    for (int index = 0; index < static_cast<int>(StoreCategory::None); ++index) {
        const auto category = static_cast<StoreCategory>(index);
        tabs.push_back({{"name", EnumName(category)}, {"current", category == m_CurrentCategory}});
    }
    m_Tabs.SetRows(tabs);

    std::vector<ui::Props> cards{DescribeAdvert()};
    // Only the sold-out state is asked again here, so the cards keep matching m_Items by position.
    for (const Obtainable& item : m_Items)
        cards.push_back(StoreItemUI::Row(*item, Find<StoreItemsData>()->IsSoldOut(*item)));
    m_Cards.SetRows(cards);

    m_View.Set("showsOffers", m_CurrentCategory == StoreCategory::Offers);
    // Filled again at every showing, not once a scene: what is bought away from this screen raises no store event,
    // and a window filled once would go on offering for sale a single-purchase product that is sold out.
    m_DisplayWindow.SetDisplayWindows();
}

// A missing confirmation panel counts as closed, and the back key stays allowed.
bool StoreUI::IsBackPressAllowed() const {
    const Ref<StoreConfirmUI> confirmation = Find<StoreConfirmUI>();
    return !confirmation || !confirmation->IsShown();
}

void StoreUI::ConfirmPurchaseItemClick(const Obtainable& item) {
    // The StoreScreen origin makes the store raise OnStoreItemPurchased, which redraws this screen
    // and also reaches StoreOfferPopupUI.
    Checkout::Buy(item, {this, [this, item] { OnPurchased(item); }}, Checkout::Refusals::Store,
                  Store::Origin::StoreScreen);
}

void StoreUI::OnPurchased(const Obtainable& item) {
    // The key is built from the product's Id: item 12 gives "product12".
    ShowReward(item, "product" + std::to_string(item->Id), true);
    // The guide to linking an account is opened only after a real-money purchase, and only while
    // no link has been suggested yet.
    if (item->CurrencyType == CurrencyType::Real && !GoogleAuthUI::HasSuggestedLink())
        Find<GoogleAuthUI>()->OpenLinkGuideClick();
}

void StoreConfirmUI::ConfirmPurchaseItemClick(const Obtainable& item) {
    // Closes before the purchase starts, so the panel is out of the way of the processing panel
    // and no longer blocks the back key in StoreUI.
    Hide();
    Find<StoreUI>()->ConfirmPurchaseItemClick(item);
}

StoreCategoryButton::StoreCategoryButton(CounterUI& counter, StoreCategory category) {
    counter.SetRefillable();
    // The category is captured by value, since clicks arrive long after the constructor has
    // returned.
    counter.OnClicked.Subscribe(this, [category] { Find<StoreUI>()->OpenStoreClick(category); });
}
