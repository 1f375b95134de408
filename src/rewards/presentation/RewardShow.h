#pragma once

#include "rewards/obtainables/Obtainable.h"

/// Shows a reward that was granted elsewhere: gold and gems fly from the widget to their counter, and anything else,
/// or anything whose widget is gone, opens the obtained popup. `vertical`: as `CurrencyEffectUI::Launch` takes it.
void ShowReward(const Obtainable& reward, std::string_view widget, bool vertical);
