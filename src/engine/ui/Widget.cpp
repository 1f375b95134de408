/*
 * Routes property writes, reads, calls and signal handlers by object name to the view's peer, or
 * to the state the view keeps for that name while there is no peer. Writes and connections take
 * the peer as they find it, whereas reads of properties and calls go through `View::Load` first.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Display.h"
#include "engine/ui/View.h"

namespace ui {

Widget::Widget(View& view, std::string name) : m_View(view), m_Name(std::move(name)) {
    view.StateOf(m_Name);
}

void Widget::Set(std::string_view property, Value value) {
    if (m_View.m_Peer)
        m_View.m_Peer->Set(m_Name, property, value);
    // Recorded even when the peer has it already, because `IsVisible` answers from this record.
    // The value is moved only here, after the peer has read it.
    m_View.StateOf(m_Name).Properties.Set(property, std::move(value));
}

void Widget::Set(const Props& properties) {
    for (const Field& field : properties.Fields())
        Set(field.Name, field.Content);
}

Value Widget::Get(std::string_view property) const {
    ViewPeer* peer = m_View.Load();
    return peer ? peer->Get(m_Name, property) : m_View.StateOf(m_Name).Properties[property];
}

void Widget::Call(std::string_view function, const Value::Array& arguments) {
    if (ViewPeer* peer = m_View.Load())
        peer->Call(m_Name, function, arguments);
}

// The recorded value wins, so after `SetVisible(false)` this is false without asking the peer.
// With nothing recorded, the peer is asked only if it exists, so this test never makes a view
// load.
bool Widget::IsVisible() const {
    const Value& visible = m_View.StateOf(m_Name).Properties["visible"];
    if (visible != Value())
        return visible.Bool();
    return m_View.m_Peer && Get("visible").Bool();
}

Value Widget::GetOfParentSprite(std::string_view property) const {
    ViewPeer* peer = m_View.Load();
    return peer ? peer->GetOfParentSprite(m_Name, property) : Value();
}

Rect Widget::ScreenRect() const {
    ViewPeer* peer = m_View.Load();
    return peer ? peer->ScreenRect(m_Name) : Rect{};
}

void Widget::Connect(std::string_view signal, std::function<void(const Value::Array&)> handler) {
    if (m_View.m_Peer)
        m_View.m_Peer->Connect(m_Name, signal, m_View.Guarded(std::move(handler)));
    else
        m_View.StateOf(m_Name).Connections.emplace_back(signal, std::move(handler));
}

} // namespace ui
