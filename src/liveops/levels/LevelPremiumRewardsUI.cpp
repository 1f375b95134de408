/*
 * Sells the premium pass: the dialog previews the pass's rewards and price, and a confirmed
 * purchase is recorded, activates the pass and is announced to listeners. A process panel stays up
 * from the tap until the purchase succeeds or fails, and both outcomes take it down.
 */
#include "liveops/levels/LevelPremiumRewardsUI.h"

#include "contract/LevelTrack.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "liveops/levels/LevelRewardsBattlePass.h"
#include "liveops/levels/Levels.h"
#include "liveops/store/Store.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "rewards/tile/LootItemUI.h"
#include "session/services/CustomAnalytics.h"
#include "session/services/PlatformServices.h"

#include <algorithm>

namespace {

constexpr size_t kShownStacks = 6;

void OnPurchaseFailed() {
    Find<ProcessPanelUI>()->Hide();
    Find<TimedPopupUI>()->LaunchError(Strings::AlertPurchaseFailed);
}

} // namespace

void LevelPremiumRewardsUI::OnCreate() {
    m_Buy.OnClicked.Subscribe(this, &LevelPremiumRewardsUI::ConfirmPurchaseClick);
}

void LevelPremiumRewardsUI::OpenConfirmPanel(bool open) {
    if (!open) {
        Hide();
        return;
    }
    const Levels& levels = *Find<Levels>();
    Obtainables rewards;
    int reached = 0;
    for (const TrophyReward& entry : levels.RewardsPremium) {
        if (entry.Reward) {
            rewards.push_back(entry.Reward);
            // The comparison adds 1 or 0: at level 10, rewards at levels 5, 10 and 15 make 2
            // reached of 3 in total.
            reached += entry.Level <= levels.GetLevel();
        }
    }
    // Merging and filtering touch only the preview. The totals below still count the single
    // rewards, ore among them.
    Obtainables stacks = ObtainableHelper::MergeItems(rewards);
    // The many small stacks of ore would crowd out the better things.
    std::erase_if(stacks, [](const Obtainable& stack) { return stack->GetKind() == ObtainableKind::Ore; });
    // The min matters, since resizing a shorter list to 6 would append empty entries for the rows
    // to be built from.
    stacks.resize(std::min(stacks.size(), kShownStacks));
    m_Contents.SetRows(LootItemUI::Rows(stacks));
    m_View.Set({{"total", rewards.size()}, {"reached", reached}});
    m_Buy.SetText(Find<IPurchaseService>()->GetLocalizedPriceString(LevelTrack::PremiumPassProductId));
    ShowDialog();
}

void LevelPremiumRewardsUI::ConfirmPurchaseClick() {
    Find<ProcessPanelUI>()->Show();
    Find<ItemPurchaser>()->TryPurchaseItem(LevelTrack::PremiumPassProductId,
                                           {this, &LevelPremiumRewardsUI::OnPurchased}, {this, OnPurchaseFailed});
}

void LevelPremiumRewardsUI::OnPurchased(const StoreProduct& product) {
    Store::RecordPurchase(product);
    // Must precede the event below: it sets IsOwned, which the level rewards panel reads again
    // when it hears of the purchase.
    Find<LevelRewardsBattlePass>()->ActivePremiumPassBackend();
    GameAudio::PlaySound("purchase");
    OnPremiumPurchased.Raise();
    Hide();
    Find<ProcessPanelUI>()->Hide();
    CustomAnalytics::DispatchToPurchaseAnalytics(product);
}
