#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// A view that stands in the world: its root's origin follows a scene object, and it shows while that is active.
/// Inside it, lengths are canvas pixels at zoom 1, with y down.
class WorldView : public ui::View {
public:
    /// `dock` is the world's, or another inside it.
    explicit WorldView(std::string file, std::string dock = ui::Layer::World);
    WorldView(const WorldView&) = delete;
    ~WorldView() override;

    /// Brings every followed view to its object, once a frame, after the frame's last handler.
    static void CatchUpAll();
    /// The views that follow `object` and are hidden while it is active, and not yet made: those that a moment to come
    /// may bring in, such as a fighter that the start of a match reveals.
    static std::vector<Ref<WorldView>> HiddenUnmadeOn(const SceneObject& object);

    /// Call it from `OnCreate`. `offset` is in world units.
    void Follow(SceneObject& object, Vec2 offset = {});
    /// Hides it even while its object is active.
    void SetHidden(bool hidden) { m_IsHidden = hidden; }
    /// Higher is in front.
    void SetOrder(float order) { Set("z", order); }

private:
    void CatchUp();

    void StopFollowing();

    Ref<SceneObject> m_Target;
    Vec2 m_Offset;
    std::optional<Vec2> m_ShownAt;
    bool m_IsHidden = false;
};

/// A passing picture in the world (a hit, a number) that removes itself when its clip "play" ends. Its view comes from
/// the `ViewPool` and goes back there, so the clip must give every property it animates its starting value.
class WorldEffect : public Component {
public:
    WorldEffect(std::string file, const ui::Props& properties);

    /// With a `parent` the effect moves and ends with it. Set "z" among the properties to give its order.
    static void Play(std::string file, Vec2 position, const ui::Props& properties = {},
                     Ref<SceneObject> parent = nullptr);

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine PlayAndEnd();

    WorldView m_View;
    ui::Clip m_Clip{m_View, "play"};
};
