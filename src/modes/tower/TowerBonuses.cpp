/*
 * Deals a hand of bonus cards, applies the one picked and then launches the tower's floor. A hand
 * holds bonuses and sometimes a purse as its last card, and `Take` reads the picked index against
 * that order, so `m_Bonuses` and `m_Reward` have to match the cards on show. The redraw, for gold
 * or for a video, hangs on `m_CanReroll`, which the first redraw or a pick withdraws. The name of
 * a taken bonus is kept in `Prefs`, so that the next hand leaves it out.
 */
#include "modes/tower/TowerBonuses.h"

#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/TimedPopupUI.h"
#include "match/tower/TowerMatchManager.h"
#include "modes/tower/TowerOfPower.h"
#include "modes/tower/TowerSettings.h"
#include "rewards/currency/CurrencyUIHelper.h"
#include "rewards/currency/PlayerCurrency.h"

namespace {

constexpr int kHandSize = 3;
constexpr float RewardChance = 0.5f;
constexpr float kSecondsToNextFloor = 1.5f;
/// Of a paid redraw, and of a purse taken.
constexpr const char* kRerollSoftSuccessSound = "reroll";

ui::Props DescribeCard(const TowerBonus* bonus) {
    // Indexed by the rarity's value, so the order has to follow the enum. A rarity beyond the
    // third would throw at the lookup.
    constexpr std::array kRamps{"copper", "steel", "gold"};
    return BoonCard{.Name = bonus->Name,
                    .Kind = EnumName(bonus->Rarity),
                    .Sprite = bonus->Icon,
                    .Ramp = kRamps.at(static_cast<size_t>(bonus->Rarity)),
                    .Text = bonus->Stats.ToIconString(false, StatType::Positive),
                    .Drawback = bonus->Stats.ToIconString(false, StatType::Negative)}
        .ToRow();
}

ui::Props DescribePurse(const TowerReward& reward) {
    return BoonCard{.Name = reward.Name,
                    .Kind = "Treasure",
                    .Sprite = CurrencyUIHelper::GetCurrencyIcon(reward.RewardType),
                    .Ramp = "gold",
                    .Text =
                        fmt::format("{} {}", reward.Amount, PlayerCurrency::GetCurrencyNamePlural(reward.RewardType))}
        .ToRow();
}

} // namespace

std::vector<const TowerBonus*> TowerBonuses::GetRandomBonuses(int amount) {
    const std::string previous = Prefs::GetString(PreviousBonusNameKey);
    std::vector<const TowerBonus*> bonuses;
    // The hand points into the settings' own list, so no bonus is copied.
    for (const TowerBonus& bonus : TowerSettings::Get().Bonuses) {
        if (bonus.Name != previous)
            bonuses.push_back(&bonus);
    }
    Dice().Shuffle(bonuses);
    // Cutting after the shuffle makes the choice random. If fewer bonuses are left than asked for,
    // the hand is smaller: 2 left for an `amount` of 3 give 2 cards.
    bonuses.resize(std::min<size_t>(bonuses.size(), amount));
    return bonuses;
}

void TowerBonuses::OnCreate() {
    ChoiceUI::OnCreate();
    OnPicked.Subscribe(this, &TowerBonuses::Take);
    m_RerollGold.OnClicked.Subscribe(this, &TowerBonuses::RerollForGold);
    m_RerollGold.Set("cost", std::to_string(RerollSoftPrice));
    m_RerollVideo.OnWatched.Subscribe(this, &TowerBonuses::Reroll);
    OfferReroll(true);
}

void TowerBonuses::ShowBonusesUI() {
    const std::vector<TowerReward>& rewards = TowerSettings::Get().Rewards;
    // Null means a hand without a purse, which is also the result when the settings list no
    // rewards.
    m_Reward = !rewards.empty() && Dice().Value() >= RewardChance ? &Dice().Pick(rewards) : nullptr;
    // The purse takes the place of one bonus, so the hand stays at three cards: two bonuses and
    // the purse.
    m_Bonuses = GetRandomBonuses(m_Reward ? kHandSize - 1 : kHandSize);

    std::vector<ui::Props> cards;
    std::ranges::transform(m_Bonuses, std::back_inserter(cards), DescribeCard);
    // The purse goes last, so its index equals the number of bonuses. `Take` tells it apart by
    // that.
    if (m_Reward)
        cards.push_back(DescribePurse(*m_Reward));
    m_RerollVideo.Prepare("Redraw");
    Deal("Choose a bonus", cards);
}

void TowerBonuses::RerollForGold() {
    // Tested before the gold is taken, so that a late tap costs nothing.
    if (!m_CanReroll)
        return;
    // `Decrease` both tests the balance and takes the price, so a false result ends in the error
    // and leaves the hand as it was.
    if (!Find<PlayerCurrency>()->Decrease(RerollSoftPrice, CurrencyType::Soft, true))
        return Find<TimedPopupUI>()->LaunchError(PlayerCurrency::GetNoCurrencyText(CurrencyType::Soft));
    GameAudio::PlaySound(kRerollSoftSuccessSound);
    Reroll();
}

void TowerBonuses::Reroll() {
    // Needed here as well, because a watched video comes straight to this method, perhaps after a
    // pick or a redraw for gold has used up the offer.
    if (!m_CanReroll)
        return;
    // Withdrawn before the new hand is dealt, so that hand can't be redrawn in turn.
    OfferReroll(false);
    ShowBonusesUI();
}

void TowerBonuses::Take(int index) {
    // The hand stays up until the floor is launched, and a redraw in that time would deal new
    // cards after the pick.
    OfferReroll(false);
    // With two bonuses in the hand, 0 and 1 are bonuses and 2 is the purse. The purse branch reads
    // `m_Reward` without a test, so an index past the bonuses may only come from a hand that holds
    // one.
    if (index < std::ssize(m_Bonuses)) {
        Prefs::SetString(PreviousBonusNameKey, m_Bonuses[index]->Name);
        Find<TowerOfPower>()->AddNewBonusStats(m_Bonuses[index]->Stats);
    } else {
        // Replaces the name of the last bonus taken, so that bonus can be dealt again.
        Prefs::SetString(PreviousBonusNameKey, "");
        GameAudio::PlaySound(kRerollSoftSuccessSound);
        Find<PlayerCurrency>()->Increase(m_Reward->Amount, m_Reward->RewardType, true);
    }
    // Both branches end here, so either kind of card leads to the floor after 1.5 seconds.
    After(kSecondsToNextFloor, TowerMatchManager::LaunchFloor);
}

void TowerBonuses::OfferReroll(bool isOffered) {
    // The flag guards the handlers and the view's property drives the display, so both are changed
    // together here.
    m_CanReroll = isOffered;
    m_View.Set("canReroll", isOffered);
}
