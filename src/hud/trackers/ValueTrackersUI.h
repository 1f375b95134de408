#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"

class IEntity;

/// The hit, action and movement points of whichever of the player's fighters was last on turn.
class ValueTrackersUI : public Component {
public:
    /// A bar is still stepping towards its value.
    bool IsFilling() const { return m_AP.Stepping.IsRunning() || m_MP.Stepping.IsRunning(); }
    /// Shows this fighter's points from now on.
    void Track(IEntity& entity);

private:
    /// A meter whose fill steps a fixed share a frame towards value / maximum.
    struct SteppedMeter {
        ui::Bar Bar;
        /// The share drawn now, 0 to 1.
        float Fill = 0;
        RoutineHandle Stepping;
        /// Each change of the value raises it, and the bar flashes.
        int Changes = 0;
    };

    void OnCreate() override;
    /// The numbers of the first turn's fighter, written while the opening plays so that they are drawn ahead of it.
    void WriteNumbersAhead();
    void OnTurnChanged();
    void RefreshHP();
    void RefreshAP();
    void RefreshMP();
    void ShowMeter(SteppedMeter& meter, int value, int maximum);
    void Flash(SteppedMeter& meter);
    Routine StepFill(SteppedMeter& meter, float goal);

    Ref<IEntity> m_TrackedEntity;
    /// Owns the subscriptions to the tracked fighter, which end when it is replaced.
    std::optional<Tracked> m_Tracking;
    ui::View m_View{"hud/trackers/ValueTrackersUI.qml", BattleDocks::Hud, ui::Making::WithScene};
    ui::Label m_HP{m_View, "hpTracker"};
    SteppedMeter m_AP{{m_View, "apTracker"}};
    SteppedMeter m_MP{{m_View, "mpTracker"}};
};
