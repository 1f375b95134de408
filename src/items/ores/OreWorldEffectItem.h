#pragma once

#include "engine/scene/Component.h"
#include "engine/world/WorldView.h"

/// A piece that is tossed up from the board and then flies to whoever collects it.
class OreWorldEffectItem : public Component {
public:
    /// `sprite` is an ore's or a currency's icon.
    static void Launch(std::string sprite, std::string trailColor, Vec2 from, Ref<SceneObject> target);

    OreWorldEffectItem(std::string sprite, std::string trailColor, Ref<SceneObject> target);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Fly();

    WorldView m_View{"items/ores/OreWorldEffectItem.qml"};
    Ref<SceneObject> m_Target;
};
