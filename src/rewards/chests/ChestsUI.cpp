/*
 * Lets the player pick a kind of chest and open one or several of it. PrepareChest fills the panel
 * and stores the kind in m_Prepared; a click then starts the OpenChests routine, which requests
 * the contents, plays the animation meanwhile and hands the result to ChestRewardUI. When that
 * screen raises OnFinished, the next owned kind is prepared, or the panel closes if there is none.
 * m_IsBusy turns away a second opening or a change of kind until PrepareChest clears it.
 */
#include "rewards/chests/ChestsUI.h"

#include "contract/rewards/RewardGrants.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/transitions/TransitionID.h"
#include "foundation/transitions/UITransition.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryFullUI.h"
#include "rewards/chests/Chest.h"
#include "rewards/chests/ChestRewardUI.h"
#include "rewards/chests/Chests.h"
#include "rewards/chests/RarityInfoUI.h"
#include "rewards/presentation/BackendWait.h"
#include "session/gateway/BackendAPI.h"

#include <fmt/format.h>

namespace {

// Together these keep the rewards back for at least 1.7 seconds, however fast the answer comes.
constexpr float kStrainSeconds = 1.4f;
constexpr float kBurstSeconds = 0.3f;

} // namespace

void ChestsUI::OnCreate() {
    m_Chests = Find<Chests>();
    m_Chests->OnChestsUpdated.Subscribe(this, &ChestsUI::RefreshTotal);
    Find<BackendAPI>()->OnSessionRefused.Subscribe(this, &ChestsUI::AbandonOpening);
    Find<ChestRewardUI>()->OnFinished.Subscribe(this, &ChestsUI::PrepareNextChest);
    // The end of this transition closes the panel and, through OpenChestsPanelClick, the reward
    // screen as well.
    Find<UITransition>()->OnTransitionFinished.Subscribe(this, [this](int id) {
        if (id == TransitionID::SkillsUIInOpenShowID && m_View.IsVisible())
            OpenChestsPanelClick(false);
    });

    m_Entry.OnClicked.Subscribe(this, [this] { OpenChestsPanelClick(true); });
    m_ReturnButton.OnClicked.Subscribe(this, [this] { OpenChestsPanelClick(false); });
    m_OpenButton.OnClicked.Subscribe(this, [this] { OpenChestsClick(1); });
    m_Pedestal.OnClicked.Subscribe(this, [this] { OpenChestsClick(1); });
    m_OpenMultipleButton.OnClicked.Subscribe(this, [this] { OpenChestsClick(RewardGrants::kMaxChestsToOpen); });
    m_InfoButton.OnClicked.Subscribe(this, [] { Find<RarityInfoUI>()->Show(); });
    // The index counts the rows that PrepareChest built from GetOwnedKinds, so both have to go
    // through the kinds in the same order.
    m_Kinds.On("chosen", this, [this](int index) {
        if (!m_IsBusy)
            PrepareChest(*m_Chests->GetOwnedKinds().at(index));
    });
    RefreshTotal();
}

void ChestsUI::RefreshTotal() {
    const int total = m_Chests->GetTotalChests();
    m_View.Set("total", total);
    m_Entry.SetCount(total);
    m_Entry.SetVisible(total > 0);
}

void ChestsUI::OpenChestsPanelClick(bool open) {
    if (open && m_Chests->GetTotalChests() == 0)
        return;
    // Opening and closing both start afresh: with m_Prepared null, OpenChestsClick does nothing
    // until a chest has been prepared.
    Find<ChestRewardUI>()->Close();
    m_Prepared = nullptr;
    m_View.SetVisible(open);
    if (open) {
        // A full inventory brings up its notice, but the chest is prepared all the same.
        if (Find<Inventory>()->IsFull())
            Find<InventoryFullUI>()->Show();
        PrepareNextChest();
    }
    OnChestPanelOpened.Raise(open);
}

void ChestsUI::PrepareNextChest() {
    // The kinds come in catalogue order, so the first one need not be the kind that was opened
    // last.
    const std::vector<const Chest*> kinds = m_Chests->GetOwnedKinds();
    if (kinds.empty())
        OpenChestsPanelClick(false);
    else
        PrepareChest(*kinds.front());
}

void ChestsUI::PrepareChest(const Chest& chest) {
    m_Prepared = &chest;
    std::vector<ui::Props> rows;
    for (const Chest* kind : m_Chests->GetOwnedKinds()) {
        rows.push_back({{"sprite", kind->Sprite},
                        {"rarity", 0},
                        {"count", m_Chests->GetTotalChests(kind->ID)},
                        {"selected", kind == &chest}});
    }
    m_Kinds.SetRows(rows);

    // The text names the number that the button would really open, capped by what is owned. With a
    // single chest left, several is 1 and the text is empty.
    const int several = std::min(RewardGrants::kMaxChestsToOpen, m_Chests->GetTotalChests(chest.ID));
    m_View.Set("openSeveralText", several > 1 ? fmt::format("Open {} chests", several) : "");
    m_View.Set("chest", ui::Props{{"name", chest.ChestName},
                                  {"description", chest.GetInfoString()},
                                  {"odds", m_Chests->GetRarityString(chest)}});
    // Going on to another chest after an opening, whether it succeeded, failed or was abandoned,
    // leads through here, which unlocks the panel and brings back the return button.
    SetOpening(false);
    m_Pedestal.Set({{"sprite", chest.Sprite}, {"color", chest.EffectColor}});
    m_Pedestal.Call("prepare");
    GameAudio::PlaySound("chest-drop");
}

void ChestsUI::SetOpening(bool opening) {
    m_IsBusy = opening;
    m_View.Set("opening", opening);
    m_ReturnButton.SetVisible(!opening);
}

void ChestsUI::OpenChestsClick(int amount) {
    // The cap lets the button for several pass the maximum: with 2 chests owned it asks for no
    // more than 2.
    if (m_Prepared && !m_IsBusy)
        m_Opening = Start(OpenChests(std::min(amount, m_Chests->GetTotalChests(m_Prepared->ID))));
}

Routine ChestsUI::OpenChests(int amount) {
    // Set before the first wait, so that a click during that wait is already turned away.
    SetOpening(true);
    co_await AwaitPendingRequests();
    // Emptied before the request, or a result left from an earlier opening would satisfy the wait
    // further down.
    m_Rewards.reset();
    m_Chests->OpenChests(*m_Prepared, amount, {this, [this](const Obtainables& rewards) { m_Rewards = rewards; }});

    GameAudio::PlaySound("chest-shake");
    m_Pedestal.Call("strain");
    co_await Seconds(kStrainSeconds);
    GameAudio::PlaySound("chest-open");
    m_Pedestal.Set("sprite", m_Prepared->OpenSprite);
    m_Pedestal.Call("burst");
    co_await Seconds(kBurstSeconds);

    // A filled optional means that the answer has come, and an empty list in it is how Chests
    // reports a failure. If the answer is slower than the animation, the routine waits here.
    co_await Until([this] { return m_Rewards.has_value(); });
    if (m_Rewards->empty()) {
        Find<TimedPopupUI>()->LaunchError("Failed to open chests");
        PrepareNextChest();
    } else {
        // The panel stays busy behind the rewards; OnFinished then leads to PrepareNextChest.
        Find<ChestRewardUI>()->ShowRewards(*m_Rewards);
    }
}

void ChestsUI::AbandonOpening() {
    if (!m_Opening.IsRunning())
        return;
    // Stopped before another chest is prepared, or the routine would go on to play its animation
    // and show its result over the new one.
    m_Opening.Stop();
    Find<ProcessPanelUI>()->Hide();
    PrepareNextChest();
}
