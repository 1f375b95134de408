/*
 * Works out how long a companion must still wait and turns the item into a row for the panel;
 * SetItem must run before ToRow, which reads the companion.
 */
#include "hud/companions/MatchCompanionItemUI.h"

#include "hero/companions/Companion.h"
#include "items/cells/SlotSprites.h"
#include "skills/ScriptableSkill.h"

void MatchCompanionItemUI::SetItem(const ::Companion& companion, int round) {
    Companion = &companion;
    const int preCooldown = companion.SummonSkill->PreCooldown;
    // The cooldown's own round still counts: with 3, rounds 1 to 4 give 3, 2, 1 and 0.
    RoundsLeft = preCooldown >= round ? preCooldown - round + 1 : 0;
}

ui::Props MatchCompanionItemUI::ToRow() const {
    return {{"widget", "companion" + std::to_string(Companion->Id)},
            {"name", Companion->Name},
            {"sprite", Companion->GetIcon()},
            {"frame", SlotSprites::GetRoundSlot(Companion->Rarity)},
            {"roundsLeft", RoundsLeft},
            {"activated", IsActivated}};
}
