/*
 * Keeps world views on the scene objects they follow, and plays short effects built on such views.
 * `Follow` enters a view in a list shared through `AppState`, and `CatchUpAll` walks that list to
 * place and show or hide each one. An effect borrows its view's contents from `ViewPool`, plays
 * its clip, destroys its object and gives the contents back.
 */
#include "engine/world/WorldView.h"

#include "engine/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/ViewPool.h"

#include <algorithm>

namespace {

/// The views that follow an object. A battle has hundreds, and one pass over them costs far less than an event
/// handler for each.
struct FollowingViews {
    std::vector<WorldView*> Views;
};

} // namespace

WorldView::WorldView(std::string file, std::string dock) : View(std::move(file), std::move(dock)) {}

WorldView::~WorldView() {
    StopFollowing();
}

void WorldView::Follow(SceneObject& object, Vec2 offset) {
    m_Target = &object;
    m_Offset = offset;
    // Removes an earlier entry first, so following a second object does not list the view twice.
    StopFollowing();
    if (Engine::Current().Display())
        AppState<FollowingViews>().Views.push_back(this);
}

void WorldView::StopFollowing() {
    std::vector<WorldView*>& views = AppState<FollowingViews>().Views;
    // Order in the list does not matter, so the last entry fills the gap and nothing else shifts.
    // The search starts at the back, where the latest views tend to be.
    if (const auto found = std::find(views.rbegin(), views.rend(), this); found != views.rend()) {
        *found = views.back();
        views.pop_back();
    }
}

void WorldView::CatchUpAll() {
    // Nothing reached from here may start or stop following, as that would change the list during
    // the walk.
    for (WorldView* view : AppState<FollowingViews>().Views)
        view->CatchUp();
}

std::vector<Ref<WorldView>> WorldView::HiddenUnmadeOn(const SceneObject& object) {
    std::vector<Ref<WorldView>> hidden;
    for (WorldView* view : AppState<FollowingViews>().Views) {
        if (view->m_IsHidden && !view->IsLoaded() && view->m_Target == &object && object.IsActive())
            hidden.emplace_back(view);
    }
    return hidden;
}

void WorldView::CatchUp() {
    if (m_Target) {
        const Vec2 position = m_Target->Position() + m_Offset;
        // `m_ShownAt` is empty at first, so the first pass sends a position even at the origin;
        // later ones send only changes. The point (2, 1) becomes x 75, y -37.5, without the
        // camera's zoom.
        if (std::exchange(m_ShownAt, position) != position)
            Set({{"x", position.X * Camera::kPixelsPerUnit}, {"y", -position.Y * Camera::kPixelsPerUnit}});
    }
    SetVisible(m_Target && m_Target->IsActive() && !m_IsHidden);
}

WorldEffect::WorldEffect(std::string file, const ui::Props& properties) : m_View(std::move(file)) {
    m_View.Set(properties);
}

void WorldEffect::Play(std::string file, Vec2 position, const ui::Props& properties, Ref<SceneObject> parent) {
    if (!Engine::Current().Display() || (parent && !parent->IsActive()))
        return;
    // Borrows the arguments and moves `file` out, so it is good for one run, within this call.
    const auto assemble = [&](SceneObject& object) {
        object.SetPosition(position);
        object.Add<WorldEffect>(std::move(file), properties);
    };
    Instantiate("Effect", assemble, parent);
}

void WorldEffect::OnCreate() {
    // Adopted before the clip starts, as playing it would otherwise load the file anew.
    m_View.Adopt(ViewPool::Current().Take(m_View.File()));
    m_View.Follow(Object());
    Start(PlayAndEnd());
}

void WorldEffect::OnDestroy() {
    // It may end with its parent, halfway through.
    m_Clip.Stop();
    // The clip is stopped before this, since a running animation could change properties that
    // `Give` has just restored.
    ViewPool::Current().Give(m_View.File(), m_View.Release());
}

Routine WorldEffect::PlayAndEnd() {
    co_await m_Clip.PlayToEnd();
    Object().Destroy();
}
