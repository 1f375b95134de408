#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

/// Runs `pick` with the dice seeded from what the server drew, and then hands the dice back as they were. The items
/// that an opening picks then follow from its draw, so a game that ends before the opening has taken effect picks the
/// same ones again.
void PickWithDiceOf(const nlohmann::json& draw, const std::function<void()>& pick);
