#include "board/taps/BoardTap.h"

#include "board/BoardControls.h"
#include "board/grid/Hex.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Display.h"
#include "engine/world/Camera.h"
#include "foundation/input/InputState.h"

void BoardTap::OnCreate() {
    Input::Current().OnWorldTouch.Subscribe(this, &BoardTap::OnTouch);
    // The wheel pinches, and a pinch is never a tap.
    Input::Current().OnWheel.Subscribe(this, [this] { m_IsTap = false; });
}

void BoardTap::OnTouch(const Touch& touch) {
    const double now = Time::RealNow();
    m_TapCounter.Read(touch.Phase, now);
    if (InputState::IsLocked() || !IsReading())
        return;
    switch (touch.Phase) {
    case TouchPhase::Began:
        m_IsTap = true;
        m_TapStartTime = now;
        break;
    case TouchPhase::Cancelled: // A second finger came down.
        m_IsTap = false;
        break;
    case TouchPhase::Ended:
        if (m_IsTap)
            Release(touch);
        break;
    default: // However far it moved, a touch is a tap where it ends.
        break;
    }
}

void BoardTap::Release(const Touch& touch) {
    OnTapEnded();
    // A touch that began on the board may end over the interface, which takes it.
    if (IsOverInterface(touch.Position)) {
        Log::Info("{}", m_HitInterfaceLog);
        return;
    }
    if (!IsShort(Time::RealNow() - m_TapStartTime) || m_TapCounter.Count() != 1)
        return;
    Tap(Camera::Main().ScreenToWorld(touch.Position));
}

bool BoardTap::IsOverInterface(Vec2 position) {
    const ui::Display* display = Engine::Current().Display();
    return display && display->IsInterfaceAt(position);
}

bool BoardTap::IsShort(double heldSeconds) const {
    // In the limit's own precision, so that a touch held for exactly the limit meets it.
    const float held = static_cast<float>(heldSeconds);
    const float limit = BoardControls::Get().MaxTapTime;
    return m_IsLimitInclusive ? held <= limit : held < limit;
}

void BoardTap::RestrictInput(std::string hexId) {
    m_RestrictedHexID = std::move(hexId);
    m_IsAllRestricted = false;
}

bool BoardTap::IsAllowed(const Hex* hex) const {
    return !m_IsAllRestricted && (m_RestrictedHexID.empty() || (hex && m_RestrictedHexID == hex->GetID()));
}
