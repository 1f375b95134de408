#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Value.h"

namespace ui {

class View;

/// A handle to the object of a view that has this `objectName`. What is set before the view has loaded is kept and
/// applied when it does, so a component need not care.
class Widget : public Tracked {
public:
    Widget(View& view, std::string name);
    Widget(const Widget&) = delete;

    void Set(std::string_view property, Value value);
    void Set(const Props& properties);
    /// Loads the view if it has to.
    Value Get(std::string_view property) const;
    /// Calls a QML function. Loads the view if it has to.
    void Call(std::string_view function, const Value::Array& arguments = {});

    /// Handles a QML signal for as long as `owner` lives, at the start of the next frame. The handler takes no
    /// arguments, or one `int`, or the list of all of them as `const ui::Value::Array&`.
    template <typename Owner, typename Function>
    void On(std::string_view signal, Owner* owner, Function handler) {
        if constexpr (std::is_invocable_v<Function, int> || std::is_invocable_v<Function, Owner*, int>) {
            Connect(signal, [callback = Callback<int>(owner, std::move(handler))](const Value::Array& arguments) {
                callback(arguments.at(0).Int());
            });
        } else {
            Connect(signal, Callback<const Value::Array&>(owner, std::move(handler)));
        }
    }

    const std::string& Name() const { return m_Name; }
    void SetVisible(bool visible) { Set("visible", visible); }
    /// What was last set here, whatever its parents are; before that, what the QML says.
    bool IsVisible() const;
    void SetInteractable(bool interactable) { Set("enabled", interactable); }

    /// In canvas pixels.
    Rect ScreenRect() const;
    /// A property of the nearest of its ancestors that draws a sprite; empty when none does. Loads the view if it has
    /// to.
    Value GetOfParentSprite(std::string_view property) const;

protected:
    /// The root of `view`, which is still being constructed.
    explicit Widget(View& view) : m_View(view) {}

    void Connect(std::string_view signal, std::function<void(const Value::Array&)> handler);
    View& GetView() const { return m_View; }

private:
    View& m_View;
    std::string m_Name;
};

} // namespace ui
