/*
 * Keeps a list of mined ore amounts and rebuilds the panel's rows from it after each change. A
 * mined ore adds an entry and starts a routine that fades and then removes that entry, while a
 * collect effect flies from the mined tile. When the totals come in, the routines and effects are
 * stopped first and the list is refilled with entries that no routine removes.
 */
#include "hud/ores/MatchOresUI.h"

#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "hud/effects/MatchCollectEffectUI.h"
#include "items/ores/Ore.h"

#include <algorithm>

namespace {

constexpr float kShownSeconds = 2;
constexpr float kFadeSeconds = 0.5f;
constexpr const char* kTrailColor = "#636363";
constexpr const char* kLaunchCollectSound = "mining-1";

} // namespace

void MatchOresUI::OnCreate() {
    MatchOres& ores = *Find<MatchOres>();
    ores.OnOreMined.Subscribe(this, &MatchOresUI::OnOreMined);
    ores.OnOresGiven.Subscribe(this, &MatchOresUI::OnOresGiven);
}

void MatchOresUI::OnOreMined(const Ore& ore, const std::string& hexId, int amount, bool) {
    const int serial = AddEntry(ore, amount);
    Redraw();
    Start(RemoveEntryRoutine(serial));
    const HexMapCreator& board = *Find<HexMapCreator>();
    const Hex* hex = board.GetHex(hexId);
    if (!hex)
        return;
    LaunchCollectEffect(board.GetCenterPosition(*hex), ore, amount);
}

void MatchOresUI::LaunchCollectEffect(Vec2 tile, const Ore& ore, int amount) {
    // Compares the address of the ore, not a serial, so another entry of the same ore will do. The
    // caller must therefore add its entry first.
    if (std::ranges::find(m_Entries, &ore, &Entry::Kind) == m_Entries.end()) {
        Log::Warning("[MatchOresUI] Target ore item not found");
        return;
    }
    // Handles of finished effects are dropped here, so the list doesn't grow with each hit.
    std::erase_if(m_CollectRoutines, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
    m_CollectRoutines.push_back(
        Find<MatchCollectEffectUI>()->LaunchCollectEffect(ore.Icon, kTrailColor, tile, amount, kLaunchCollectSound));
}

void MatchOresUI::OnOresGiven(const MatchOres::MinedOres& totals) {
    // Must come before the clear: a removal routine that woke afterwards would look for an entry
    // that is gone. The effects run on another component, so they are stopped through their
    // handles.
    StopAllRoutines();
    for (RoutineHandle& routine : std::exchange(m_CollectRoutines, {}))
        routine.Stop();
    m_Entries.clear();
    for (const auto& [ore, amount] : totals)
        AddEntry(*ore, amount);
    m_View.Set("totals", true);
    Redraw();
}

int MatchOresUI::AddEntry(const Ore& ore, int amount) {
    const Entry entry{m_NextSerial++, &ore, amount};
    // Yields go in at the front, so they end up in reverse: amounts 3, 0, 5 are listed as 5, 3, 0.
    m_Entries.insert(amount > 0 ? m_Entries.begin() : m_Entries.end(), entry);
    return entry.Serial;
}

Routine MatchOresUI::RemoveEntryRoutine(int serial) {
    const auto isThisOne = [serial](const Entry& entry) { return entry.Serial == serial; };
    co_await Seconds(kShownSeconds);
    // Used without a check for the end, since the list is cleared only after this routine has been
    // stopped.
    std::ranges::find_if(m_Entries, isThisOne)->IsFading = true;
    Redraw();
    co_await Seconds(kFadeSeconds);
    std::erase_if(m_Entries, isThisOne);
    Redraw();
}

void MatchOresUI::Redraw() {
    std::vector<ui::Props> rows;
    for (const Entry& entry : m_Entries)
        rows.push_back({{"sprite", entry.Kind->Icon}, {"amount", entry.Amount}, {"fading", entry.IsFading}});
    m_List.SetRows(rows);
    m_View.SetVisible(!rows.empty());
}
