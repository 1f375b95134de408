#pragma once

#include "rewards/obtainables/ObtainableItem.h"

/// Grants mixed lists of rewards, and stacks them for display. Null entries are passed over.
namespace ObtainableHelper {

/// Grants and saves the whole list, kind by kind, with as few calls to the backend as it can.
void ObtainItems(const Obtainables& items);
/// Grants one reward, and saves it unless the server has stored it already.
bool ObtainFrom(RewardRoad road, const ObtainableItem& item);

/// Like rewards as one stack each, followed by the rest in their order.
Obtainables MergeItems(const Obtainables& items);

bool IsStackable(const Obtainable& item);
bool IsMassObtainable(const Obtainable& item);

} // namespace ObtainableHelper
