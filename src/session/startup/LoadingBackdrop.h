#pragma once

#include "engine/scene/Component.h"
#include "engine/world/WorldView.h"

/// The picture behind the loading screen, laid out in pixels for a screen of 1024 × 600 and framed by `CameraSetup`.
class LoadingBackdrop : public Component {
private:
    void OnCreate() override { m_View.Follow(Object()); }

    WorldView m_View{"session/startup/LoadingBackdrop.qml"};
};
