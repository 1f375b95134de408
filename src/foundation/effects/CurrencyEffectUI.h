#pragma once

#include "contract/CurrencyType.h"
#include "engine/scene/Component.h"

/// Gold or gems that fly from a reward to their counter. It only shows a grant that was made elsewhere.
class CurrencyEffectUI : public Component {
public:
    /// An icon has arrived.
    Event<CurrencyType> OnCurrencyReached;
    /// The counters that it flies to now, at these places, are to hide.
    Event<const std::vector<Rect>&> OnTargetsHidden;
    /// A launch begins: a hidden counter of that currency that it would fly to is to show again.
    Event<CurrencyType> OnTargetActivated;

    /// From a point of the canvas to the visible widget "goldCounter" or "gemsCounter"; nothing without that counter,
    /// or for other currencies. `vertical`: the icons' way is mostly up or down, which sets their speed.
    void Launch(Vec2 startPosition, CurrencyType type, int amount, bool vertical = false);
    /// Removes the icons that are in flight and, with `hideTargets`, hides the counters that they would fly to.
    void ResetUI(bool hideTargets = false);

    static int GetIconCount(int amount);
};
