#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "match/ores/MatchOres.h"

/// Shows the yield of each hit on an ore for a moment, and the totals once they are handed out.
class MatchOresUI : public Component {
private:
    /// One line of the panel.
    struct Entry {
        int Serial = 0;
        const Ore* Kind = nullptr;
        int Amount = 0;
        bool IsFading = false;
    };

    void OnCreate() override;
    void OnOreMined(const Ore& ore, const std::string& hexId, int amount, bool collapsed);
    void OnOresGiven(const MatchOres::MinedOres& totals);
    /// One with a yield goes first; one without keeps the place where it was made, the last.
    /// Answers its serial.
    int AddEntry(const Ore& ore, int amount);
    Routine RemoveEntryRoutine(int serial);
    /// Pieces of the ore fly from the tile to the hero, for an ore that the panel lists.
    void LaunchCollectEffect(Vec2 tile, const Ore& ore, int amount);
    void Redraw();

    std::vector<Entry> m_Entries;
    /// They run on the effect's component: pieces still to set off when the totals show stay home.
    std::vector<RoutineHandle> m_CollectRoutines;
    int m_NextSerial = 0;
    // The totals have to stand out over the result screen.
    ui::View m_View{"hud/ores/MatchOresUI.qml", ui::Layer::Popup};
    ui::List m_List{m_View, "minedOres"};
};
