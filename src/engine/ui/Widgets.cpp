/*
 * Ties the widgets that have state or events of their own to the signals and properties of their
 * QML objects. Constructors connect the signals, and handlers update the C++ copy before they
 * raise the event, so a listener that reads the widget sees the new state.
 */
#include "engine/ui/Widgets.h"

namespace ui {

Button::Button(View& view, std::string name) : Widget(view, std::move(name)) {
    On("tapped", this, [this] { OnClicked.Raise(); });
}

Toggle::Toggle(View& view, std::string name) : Widget(view, std::move(name)) {
    On("tapped", this, [this] {
        SetOn(!m_IsOn);
        OnToggled.Raise(m_IsOn);
    });
}

// Raises nothing, so code may call it from an `OnToggled` listener without starting a loop.
void Toggle::SetOn(bool on) {
    m_IsOn = on;
    Set("checked", on);
}

TextField::TextField(View& view, std::string name) : Widget(view, std::move(name)) {
    On("edited", this, [this] {
        m_Text = Get("text").Text();
        OnEdited.Raise();
    });
    On("submitted", this, [this] { OnSubmitted.Raise(); });
}

void TextField::SetText(std::string text) {
    m_Text = std::move(text);
    Set("text", m_Text);
}

// `Call` would load the view merely to stop a clip that cannot be running yet.
void Clip::Stop() {
    if (GetView().IsLoaded())
        Call("stop");
}

bool Clip::IsPlaying() const {
    return GetView().IsLoaded() && Get("running").Bool();
}

// The wait holds a `Ref` and tests it each time, so it also ends when the clip is gone. For a view
// that is not loaded it ends at once.
Wait Clip::Finished() const {
    return While([clip = Ref(this)] { return clip && clip->IsPlaying(); });
}

Wait Clip::PlayToEnd() {
    Play();
    return Finished();
}

} // namespace ui
