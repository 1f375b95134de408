#include "hud/companions/MatchCompanionItemUI.h"

#include "hero/companions/Companion.h"
#include "items/cells/SlotSprites.h"
#include "skills/ScriptableSkill.h"

#include <fmt/format.h>

void MatchCompanionItemUI::SetItem(const ::Companion& companion, int round) {
    Companion = &companion;
    const int preCooldown = companion.SummonSkill->PreCooldown;
    RoundsLeft = preCooldown >= round ? preCooldown - round + 1 : 0;
}

std::string MatchCompanionItemUI::WidgetName() const {
    return "companion" + std::to_string(Companion->Id);
}

std::string MatchCompanionItemUI::DescribeWait() const {
    if (!IsWaiting())
        return "Ready to be called from the skill bar";
    return fmt::format("Can be called in {} round{}", RoundsLeft, RoundsLeft == 1 ? "" : "s");
}

ui::Props MatchCompanionItemUI::ToRow() const {
    return {{"widget", WidgetName()},         {"name", Companion->Name},
            {"sprite", Companion->GetIcon()}, {"frame", SlotSprites::GetRoundSlot(Companion->Rarity)},
            {"roundsLeft", RoundsLeft},       {"activated", IsActivated}};
}
