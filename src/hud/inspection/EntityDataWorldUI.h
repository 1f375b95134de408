#pragma once

#include "engine/world/WorldView.h"

class IEntity;
enum class TargetType;

/// What hangs over a fighter's head: its name, hit points and the icons of its statuses. It hides with the figure.
class EntityDataWorldUI : public Component {
public:
    /// The colour of a side's names, as "#rrggbb".
    static std::string GetTargetColor(TargetType type);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Place();
    void ShowName();
    void ShowHitpoints();
    void ShowStatuses();

    Ref<IEntity> m_Entity;
    float m_RoomAbove = 0;
    WorldView m_View{"hud/inspection/EntityDataWorldUI.qml"};
};
