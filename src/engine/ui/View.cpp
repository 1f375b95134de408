#include "engine/ui/View.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Display.h"

#include <algorithm>

namespace ui {

namespace {

std::vector<std::string>* g_Files = nullptr;

} // namespace

View::View(std::string file, std::string dock) : Widget(*this), m_File(std::move(file)), m_Dock(std::move(dock)) {
    Set("visible", false);
    if (g_Files)
        g_Files->push_back(m_File);
}

void View::CollectFiles(std::vector<std::string>* files) {
    g_Files = files;
}

View::~View() = default;

void View::Show() {
    if (std::exchange(m_IsShown, true))
        return;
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
    m_Dock = std::move(dock);
    if (m_Peer)
        m_Peer->DockAt(m_Dock);
}

View::WidgetState& View::StateOf(const std::string& widget) {
    const auto found = std::ranges::find(m_Widgets, widget, &WidgetState::Name);
    return found != m_Widgets.end() ? *found : m_Widgets.emplace_back(WidgetState{widget});
}

ViewPeer* View::Load() {
    Display* display = Engine::Current().Display();
    if (!display || std::exchange(m_HasTriedLoading, true))
        return m_Peer.get();

    m_Peer = display->Load(m_File, m_Dock, StateOf({}).Properties);
    ApplyWidgets();
    return m_Peer.get();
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
    for (const Field& field : StateOf({}).Properties.Fields())
        m_Peer->Set({}, field.Name, field.Content);
    ApplyWidgets();
}

std::unique_ptr<ViewPeer> View::Release() {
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
    for (auto& [signal, handler] : std::exchange(state.Connections, {}))
        m_Peer->Connect(state.Name, signal, std::move(handler));
}

void PrepareFile(const std::string& file) {
    if (Display* display = Engine::Current().Display())
        display->Prepare(file);
}

bool IsFilePrepared(const std::string& file) {
    const Display* display = Engine::Current().Display();
    return !display || display->IsPrepared(file);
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
