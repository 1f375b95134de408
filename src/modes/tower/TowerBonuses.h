#pragma once

#include "modes/choice/ChoiceUI.h"
#include "rewards/video/VideoOffer.h"
#include "session/services/AdCooldowns.h"

struct TowerBonus;
struct TowerReward;

/// The hand of cards after every third floor: three bonuses, or two and a purse. It can be redrawn once.
class TowerBonuses : public ChoiceUI {
public:
    static constexpr int RerollSoftPrice = 100;
    static constexpr const char* PreviousBonusNameKey = "tower_prev_bonus";

    TowerBonuses() : ChoiceUI("modes/tower/TowerBonuses.qml") {}

    /// Distinct ones, without the one picked last; fewer when the tower has too few.
    static std::vector<const TowerBonus*> GetRandomBonuses(int amount);

    void ShowBonusesUI();

private:
    void OnCreate() override;
    void RerollForGold();
    void Reroll();
    void Take(int index);
    void OfferReroll(bool isOffered);

    std::vector<const TowerBonus*> m_Bonuses;
    /// The last card, in a hand that has a purse.
    const TowerReward* m_Reward = nullptr;
    bool m_CanReroll = false;
    ui::Button m_RerollGold{m_View, "rerollGold"};
    VideoOffer m_RerollVideo{m_View, "rerollVideo", AdCooldowns::LastWatchKey};
};
