#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/IBackKeyBlocker.h"
#include "rewards/obtainables/Obtainable.h"

#include <deque>

/// The popup that shows what was just obtained. Of several rewards each waits for a tap; the last leaves by itself.
class ObtainItemUI : public Component, public IBackKeyBlocker {
public:
    void ShowObtained(Obtainable reward);
    void ShowObtained(const Obtainables& rewards);
    void SkipObtainableClick();
    bool IsRunning() const { return m_View.IsVisible(); }
    bool BlocksBackKey() const override { return IsRunning(); }

private:
    void OnCreate() override;
    Routine PresentNext();

    std::deque<Obtainable> m_ItemsToShow;
    /// Made afresh for each reward, so that its burst takes the colour of the halo behind it and its icon dissolves in.
    Ref<SceneObject> m_RewardEffects;
    ui::View m_View{"rewards/presentation/ObtainItemUI.qml", ui::Layer::Tooltip};
    ui::Button m_Skip{m_View, "obtainedItem"};
    ui::Clip m_ShowClip{m_View, "daily_reward_effect"};
    ui::Clip m_HideClip{m_View, "reward_effect_hide"};
};
