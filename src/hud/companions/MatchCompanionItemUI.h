#pragma once

#include "engine/ui/Value.h"

class Companion;

/// One companion of the companion panel: its head in a round frame, faded with the rounds left while it must wait.
struct MatchCompanionItemUI {
    const ::Companion* Companion = nullptr;
    /// 0 once it can be summoned.
    int RoundsLeft = 0;
    bool IsActivated = false;

    /// Fills the item for this round of the match.
    void SetItem(const ::Companion& companion, int round);
    void SetBackgroundMaterial(bool activated) { IsActivated = activated; }
    bool IsWaiting() const { return RoundsLeft > 0; }
    ui::Props ToRow() const;
};
