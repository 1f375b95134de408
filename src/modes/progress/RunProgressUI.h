#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"

/// How far a run has come: a plate with the floor, room or wave, and the banner that announces the next.
class RunProgressUI : public Component {
public:
    /// `unit` is "Floor", "Room" or "Wave".
    explicit RunProgressUI(std::string unit) : m_Unit(std::move(unit)) {}

    void ShowBanner(std::string text, float seconds);

private:
    void OnCreate() override;
    void Show(int number);
    void Announce(int number);
    Routine BannerRoutine(float seconds);

    std::string m_Unit;
    ui::View m_Plate{"modes/progress/RunPlate.qml", BattleDocks::Hud};
    ui::View m_Banner{"modes/progress/RunBanner.qml", ui::Layer::Screen};
    ui::Clip m_Appear{m_Banner, "appear"};
    ui::Clip m_Vanish{m_Banner, "vanish"};
};
