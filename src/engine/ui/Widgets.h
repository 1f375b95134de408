#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/View.h"

namespace ui {

/// A `Label`, or anything with a `text`.
class Label : public Widget {
public:
    using Widget::Widget;

    void SetText(std::string_view text) { Set("text", text); }
    void SetText(int number) { SetText(std::to_string(number)); }
    /// For text with mark-up. Anything in it that a player wrote must go through `Markup::Escape`.
    void SetRichText(std::string_view text) { Set({{"rich", true}, {"text", text}}); }
};

/// An `Art`, or anything with a `sprite`.
class Image : public Widget {
public:
    using Widget::Widget;

    void SetSprite(std::string_view sprite) { Set("sprite", sprite); }
};

/// A `Tappable`, which every button of the kit is.
class Button : public Widget {
public:
    Event<> OnClicked;

    Button(View& view, std::string name);

    void SetText(std::string_view text) { Set("text", text); }
};

/// A `Bar`, or anything with a `value` and a `maximum`.
class Bar : public Widget {
public:
    using Widget::Widget;

    void SetValue(float value, float maximum) { Set({{"maximum", maximum}, {"value", value}}); }
    void SetText(std::string_view text) { Set("text", text); }
};

/// A `Toggle`.
class Toggle : public Widget {
public:
    /// Raised by the player's tap only.
    Event<bool> OnToggled;

    Toggle(View& view, std::string name);

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool on);

private:
    bool m_IsOn = false;
};

/// A `TextField`.
class TextField : public Widget {
public:
    /// The player pressed Enter.
    Event<> OnSubmitted;
    /// The player changed the text.
    Event<> OnEdited;

    TextField(View& view, std::string name);

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);

private:
    std::string m_Text;
};

/// A `ScrollList`, `ScrollGrid` or `Rows`: each row reaches its delegate as `row`, and changed rows are updated in
/// place.
class List : public Widget {
public:
    using Widget::Widget;

    void SetRows(const std::vector<Props>& rows) { Set("rows", rows); }
    /// Not for `Rows`, which does not scroll.
    void ScrollTo(int index) { Call("scrollTo", {index}); }
    /// From 0 (the start) to 1 (the end), along the list's own direction.
    void ScrollToPosition(double position) { Call("scrollToPosition", {position}); }
};

/// A `Dropdown`.
class Dropdown : public Widget {
public:
    using Widget::Widget;
};

/// A named QML animation.
class Clip : public Widget {
public:
    using Widget::Widget;

    /// Plays from the start.
    void Play() { Call("restart"); }
    void Stop();
    bool IsPlaying() const;
    /// `co_await clip.Finished()`
    Wait Finished() const;
    /// `co_await clip.PlayToEnd()`
    Wait PlayToEnd();
};

} // namespace ui
