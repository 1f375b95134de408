/*
 * Reveals a reward's stats in timed steps: Show ends the earlier reveal and starts a new one,
 * which sends the gear score, if there is one, and then the stat rows.
 */
#include "rewards/presentation/RewardItemDetailsUI.h"

#include "foundation/audio/GameAudio.h"
#include "hero/builds/BuildStatItems.h"
#include "hero/companions/Companion.h"
#include "items/model/WearableItem.h"

namespace {

constexpr float kStepSeconds = 0.3f;

} // namespace

void RewardItemDetailsUI::Show(const ObtainableItem& reward) {
    m_Reveal.Stop();
    SetVisible(false);
    if (const auto* item = reward.As<WearableItem>())
        m_Reveal = m_Owner.Start(Reveal(item->GetStats(item->BaseRarity, 1), item->GetGearScore(item->BaseRarity, 1)));
    else if (const auto* companion = reward.As<Companion>())
        m_Reveal = m_Owner.Start(Reveal(companion->GetStats(), std::nullopt));
}

// Takes the stats by value, because the coroutine runs on after Show has returned.
Routine RewardItemDetailsUI::Reveal(ObscuredStats stats, std::optional<int> gearScore) {
    std::vector<ui::Props> lines;
    GameAudio::PlaySound("item-appear");
    Set({{"visible", true}, {"gearScore", ""}, {"rows", lines}});
    co_await Seconds(kStepSeconds);
    if (gearScore) {
        Set("gearScore", std::to_string(*gearScore));
        co_await Seconds(kStepSeconds);
    }
    GameAudio::PlaySound("card-flip");
    // Sends the whole list again with one more row each frame, so four rows take four frames.
    for (const ui::Props& line : BuildStatItems::Rows(stats)) {
        lines.push_back(line);
        Set("rows", lines);
        co_await NextFrame();
    }
}
