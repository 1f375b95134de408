#pragma once

#include "engine/scene/Component.h"

/// Reports each minute of this device's first hour of play to the attribution service.
class TimeTracker : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { EndSession(); }

    void StartSession();
    void EndSession();

    double m_TotalTime = 0;
    double m_PrevTime = 0;
    bool m_IsSessionActive = false;
};
