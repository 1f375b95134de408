#pragma once

#include "board/taps/TapCounter.h"
#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

class Hex;

/// Recognises short taps on the board, and holds the tutorial's limits on which tile may be tapped.
class BoardTap : public Component {
public:
    void RestrictInput(std::string hexId);
    void RestrictAllInput() { m_IsAllRestricted = true; }

    /// Anything of the interface is under that point of the screen, a control or not.
    static bool IsOverInterface(Vec2 position);

protected:
    /// Whether the longest tap, `MaxTapTime`, still counts as one, and what is logged of a tap that ends over the
    /// interface.
    BoardTap(bool isLimitInclusive, std::string hitInterfaceLog)
        : m_IsLimitInclusive(isLimitInclusive), m_HitInterfaceLog(std::move(hitInterfaceLog)) {}

    void OnCreate() override;
    /// While it is not, touches are not read at all.
    virtual bool IsReading() const = 0;
    /// A touch has ended that may be a tap.
    virtual void OnTapEnded() {}
    virtual void Tap(Vec2 worldPosition) = 0;
    /// Without a hex, only while nothing is restricted.
    bool IsAllowed(const Hex* hex) const;

private:
    void OnTouch(const Touch& touch);
    void Release(const Touch& touch);
    bool IsShort(double heldSeconds) const;

    double m_TapStartTime = 0;
    TapCounter m_TapCounter;
    bool m_IsTap = false;
    bool m_IsLimitInclusive;
    std::string m_HitInterfaceLog;
    std::string m_RestrictedHexID;
    bool m_IsAllRestricted = false;
};
