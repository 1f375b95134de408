#pragma once

#include "engine/scene/Component.h"

/// The base of every full-screen menu, which the back key closes.
class BackPressMono : public Component {
public:
    /// The menu raises it, with itself, when it has opened and when it has closed.
    Event<bool, BackPressMono&> OnOpened;

    /// Names the menu in what the back key logs.
    virtual int GetId() const = 0;
    /// What closes the menu; may be empty.
    virtual std::function<void()> GetBackPressAction() = 0;
    virtual bool IsBackPressAllowed() const { return true; }
    /// The menu above this one has closed.
    virtual void OnVisible() {}
};
