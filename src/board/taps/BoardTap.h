#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

class Hex;

/// Recognises short taps on the board, and holds the tutorial's limits on which tile may be tapped.
class BoardTap : public Component {
public:
    void RestrictInput(std::string hexId);
    void RestrictAllInput() { m_IsAllRestricted = true; }

protected:
    void OnCreate() override;
    virtual void Tap(Vec2 worldPosition) = 0;
    bool IsAllowed(const Hex& hex) const;

private:
    void OnTouch(const Touch& touch);

    /// Where and when a finger went down or came up.
    struct Moment {
        Vec2 Position;
        double Time = 0;
    };

    std::optional<Moment> m_Press;
    std::optional<Moment> m_LastTap;
    std::string m_RestrictedHexID;
    bool m_IsAllRestricted = false;
};
