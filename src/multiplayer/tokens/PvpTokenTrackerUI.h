#pragma once

#include "rewards/currency/CounterUI.h"

/// The player's PvP tokens.
class PvpTokenTrackerUI : public CounterUI {
public:
    explicit PvpTokenTrackerUI(const std::string& dock) : CounterUI(dock, "rewards/pvp-token") {}

private:
    void OnCreate() override;
    void Refresh();
};

/// The tokens that matches can still earn, over the most that the pool holds.
class PvpTokenPoolTrackerUI : public CounterUI {
public:
    explicit PvpTokenPoolTrackerUI(const std::string& dock) : CounterUI(dock, "rewards/pvp-token:red=blue") {}

private:
    void OnCreate() override;
    void Refresh();
};
