/*
 * Keeps what is asked of a view's widgets and carries it over to a peer, the loaded file, once
 * there is one. A peer comes from `Load`, `MakeHeld` or `Adopt`, and whichever is first to try
 * settles it, since they share one flag. After that `ApplyWidgets` replays the kept properties and
 * connections.
 */
#include "engine/ui/View.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Display.h"

#include <algorithm>

namespace ui {

namespace {

// Borrowed, not owned: `Collect` must be called with null before the collected object goes away.
View::Collected* g_Collected = nullptr;

} // namespace

View::View(std::string file, std::string dock, Making making)
    : Widget(*this), m_File(std::move(file)), m_Dock(std::move(dock)), m_Making(making) {
    Set("visible", false);
    if (g_Collected) {
        g_Collected->Files.push_back(m_File);
        if (making != Making::WhenNeeded)
            g_Collected->MadeWithScene.emplace_back(this);
    }
}

void View::Collect(Collected* collected) {
    g_Collected = collected;
}

// Defined here because destroying `m_Peer` needs the complete `ViewPeer`.
View::~View() = default;

void View::Show() {
    if (std::exchange(m_IsShown, true))
        return;
    // Cleared before docking and showing, so that signals raised by either get through `Guarded`.
    // A view made ahead already has its peer, and `Load` below then just returns it.
    m_IsHeld = false;
    if (m_Peer)
        m_Peer->DockAt(m_Dock);
    Load();
    Set("visible", true);
}

void View::Hide() {
    if (std::exchange(m_IsShown, false))
        Set("visible", false);
}

void View::MoveToDock(std::string dock) {
    m_IsHeld = false;
    m_Dock = std::move(dock);
    if (m_Peer)
        m_Peer->DockAt(m_Dock);
}

// The empty name is the root's. The reference lasts only until another widget is added, which may
// move the vector's elements.
View::WidgetState& View::StateOf(const std::string& widget) {
    const auto found = std::ranges::find(m_Widgets, widget, &WidgetState::Name);
    return found != m_Widgets.end() ? *found : m_Widgets.emplace_back(WidgetState{widget});
}

ViewPeer* View::Load() {
    Display* display = Engine::Current().Display();
    // Without a display the flag isn't touched, so a later call can still load. With one there is
    // a single try: after a failure, or after `Release`, this gives null from then on.
    if (!display || std::exchange(m_HasTriedLoading, true))
        return m_Peer.get();

    m_Peer = display->Load(m_File, m_Dock, StateOf({}).Properties);
    ApplyWidgets();
    return m_Peer.get();
}

void View::MakeHeld() {
    Display* display = Engine::Current().Display();
    if (!display || std::exchange(m_HasTriedLoading, true))
        return;
    // This way the view is never marked as held, so its handlers are connected unguarded and
    // nothing is drawn ahead.
    if (m_Making == Making::WithSceneInDock) {
        m_Peer = display->Load(m_File, m_Dock, StateOf({}).Properties);
        ApplyWidgets();
        return;
    }
    m_Peer = display->LoadHeld(m_File, m_Dock, StateOf({}).Properties);
    // Must be set before `ApplyWidgets`, since `Guarded` reads it while connecting: any later, and
    // handlers would be connected bare and run while the view is held.
    m_IsHeld = m_Peer != nullptr;
    ApplyWidgets();
    // Out of the world's dock a view lacks the camera's zoom, and its pictures would be drawn at a size that never
    // shows: a view held for the world or its ground is drawn once it is placed, as it would have been.
    if (m_Peer && m_Dock != Layer::World && m_Dock != Layer::Ground)
        m_Peer->DrawAhead();
}

void View::DrawAhead() {
    if (m_Peer)
        m_Peer->DrawAhead();
}

void View::DrawForNextPicture() {
    if (m_Peer)
        m_Peer->DrawForNextPicture();
}

void View::Adopt(std::unique_ptr<ViewPeer> peer) {
    if (std::exchange(m_HasTriedLoading, true)) {
        Log::Error("{} has loaded already, and can't take another", m_File);
        return;
    }
    m_Peer = std::move(peer);
    if (!m_Peer)
        return;
    m_Peer->DockAt(m_Dock);
    // This peer was made without this view's root properties, and `Apply` leaves the root's out,
    // so they are set here.
    for (const Field& field : StateOf({}).Properties.Fields())
        m_Peer->Set({}, field.Name, field.Content);
    ApplyWidgets();
}

std::unique_ptr<ViewPeer> View::Release() {
    // Setting the flag keeps a later `Show` from loading the file again.
    m_HasTriedLoading = true;
    return std::move(m_Peer);
}

void View::ApplyWidgets() {
    if (m_Peer) {
        for (WidgetState& state : m_Widgets)
            Apply(state);
    }
}

void View::Apply(WidgetState& state) {
    // The root got its properties as it was made.
    if (!state.Name.empty()) {
        m_Peer->Require(state.Name);
        for (const Field& field : state.Properties.Fields())
            m_Peer->Set(state.Name, field.Name, field.Content);
    }
    // The handlers are moved out, so applying the state again would not connect them twice. The
    // properties stay.
    for (auto& [signal, handler] : std::exchange(state.Connections, {}))
        m_Peer->Connect(state.Name, signal, Guarded(std::move(handler)));
}

std::function<void(const Value::Array&)> View::Guarded(std::function<void(const Value::Array&)> handler) {
    if (!m_IsHeld)
        return handler;
    // The flag is read at each signal rather than captured, so the same connection starts to pass
    // signals on once `Show` or `MoveToDock` clears it. Signals that came earlier are dropped, not
    // replayed.
    return [view = Ref<View>(this), handler = std::move(handler)](const Value::Array& arguments) {
        if (view && !view->m_IsHeld)
            handler(arguments);
    };
}

void PrepareFile(const std::string& file) {
    if (Display* display = Engine::Current().Display())
        display->Prepare(file);
}

bool IsFilePrepared(const std::string& file) {
    const Display* display = Engine::Current().Display();
    return !display || display->IsPrepared(file);
}

// Without a display this is false where `IsFilePrepared` and `IsWorldSharp` are true: each answer
// means there is nothing to wait for.
bool IsDrawingHeldSprites() {
    const Display* display = Engine::Current().Display();
    return display && display->IsDrawingHeldSprites();
}

bool IsWorldSharp() {
    const Display* display = Engine::Current().Display();
    return !display || display->IsWorldSharp();
}

void DrawDockAhead(const std::string& dock) {
    if (Display* display = Engine::Current().Display())
        display->DrawDockAhead(dock);
}

void DrawSampleAhead(const std::string& file, const std::string& dock, const Props& properties) {
    // Shown only until its drawing has started, within one frame.
    View sample(file, dock);
    // The properties come before `Show`, which loads the file with the root's values, and drawing
    // comes after it, as it does nothing without a peer. The peer goes with the local view on
    // return.
    sample.Set(properties);
    sample.Show();
    sample.DrawAhead();
}

void CollectGarbage() {
    if (Display* display = Engine::Current().Display())
        display->CollectGarbage();
}

std::optional<Rect> Locate(std::string_view widget) {
    const Display* display = Engine::Current().Display();
    return display ? display->Locate(widget) : std::nullopt;
}

} // namespace ui
