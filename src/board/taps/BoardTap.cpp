#include "board/taps/BoardTap.h"

#include "board/BoardControls.h"
#include "board/grid/Hex.h"
#include "engine/core/Time.h"
#include "engine/world/Camera.h"
#include "foundation/input/InputState.h"

void BoardTap::OnCreate() {
    Input::Current().OnWorldTouch.Subscribe(this, &BoardTap::OnTouch);
    Input::Current().OnWheel.Subscribe(this, [this] { m_Press.reset(); });
}

void BoardTap::OnTouch(const Touch& touch) {
    const BoardControls& controls = BoardControls::Get();
    const Moment now{touch.Position, Time::RealNow()};
    const auto isNear = [&](const std::optional<Moment>& moment) {
        return moment && (now.Position - moment->Position).Length() <= controls.TapSlop;
    };

    if (touch.Phase == TouchPhase::Began) {
        const bool isSecondOfDoubleTap = isNear(m_LastTap) && now.Time - m_LastTap->Time < controls.DoubleTapTime;
        m_Press = isSecondOfDoubleTap ? std::nullopt : std::optional(now);
    } else if (touch.Phase == TouchPhase::Cancelled || !isNear(m_Press)) {
        m_Press.reset();
    } else if (touch.Phase == TouchPhase::Ended) {
        const bool isShort = now.Time - std::exchange(m_Press, std::nullopt)->Time < controls.MaxTapTime;
        if (isShort && !InputState::IsLocked()) {
            m_LastTap = now;
            Tap(Camera::Main().ScreenToWorld(touch.Position));
        }
    }
}

void BoardTap::RestrictInput(std::string hexId) {
    m_RestrictedHexID = std::move(hexId);
    m_IsAllRestricted = false;
}

bool BoardTap::IsAllowed(const Hex& hex) const {
    return !m_IsAllRestricted && (m_RestrictedHexID.empty() || m_RestrictedHexID == hex.GetID());
}
