#pragma once

#include "contract/Rarity.h"
#include "rewards/currency/CounterUI.h"

/// The player's pet shards of one rarity.
class ShardsTrackerUI : public CounterUI {
public:
    explicit ShardsTrackerUI(const std::string& dock);

    void Follow(Rarity rarity);

private:
    void OnCreate() override;
    void Refresh();

    Rarity m_Rarity = Rarity::Common;
};
