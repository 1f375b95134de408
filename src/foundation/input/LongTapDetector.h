#pragma once

#include "engine/ui/Widgets.h"

/// A button that also tells a long press (half a second) from a tap.
class LongTapDetector : public ui::Button {
public:
    Event<> OnDown;
    Event<> OnLongTapped;
    /// With whether the press had become long.
    Event<bool> OnUp;

    LongTapDetector(ui::View& view, std::string name) : Button(view, std::move(name)) {
        Set("holdable", true);
        On("down", this, [this] { OnDown.Raise(); });
        On("held", this, [this] { OnLongTapped.Raise(); });
        On("up", this, [this](const ui::Value::Array& arguments) { OnUp.Raise(arguments.at(0).Bool()); });
    }
};
