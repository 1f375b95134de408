/*
 * Times a resting finger and reports what lies beneath it once it has been held for LongTapTime.
 * The touch events only record the position and the state of the finger, and OnUpdate tests the
 * hold in each frame that brought no new touch event. A report that had a listener is followed by
 * OnUp when the last finger is lifted.
 */
#include "board/taps/TargetLongTap.h"

#include "board/BoardControls.h"
#include "board/taps/BoardTap.h"
#include "board/taps/EntityPicker.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/world/Camera.h"
#include "entities/contracts/IEntity.h"
#include "foundation/audio/GameAudio.h"

void TargetLongTap::OnCreate() {
    Input::Current().OnWorldTouch.Subscribe(this, &TargetLongTap::OnTouch);
    Input::Current().OnWorldFingers.Subscribe(this, &TargetLongTap::OnFingers);
    // The wheel pinches.
    Input::Current().OnWheel.Subscribe(this, [this] { m_IsTap = false; });
}

void TargetLongTap::OnTouch(const Touch& touch) {
    m_Position = touch.Position;
    // A move only postpones the test to a quieter frame: the hold is still timed from the moment
    // the finger came down.
    m_HasChanged = true;
    m_TapCounter.Read(touch.Phase, Time::RealNow());
    if (touch.Phase == TouchPhase::Began) {
        m_IsDown = true;
        m_IsTap = true;
        m_TapStartTime = Time::RealNow();
    } else if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled) {
        m_IsDown = false;
    }
}

void TargetLongTap::OnFingers(const std::vector<Touch>& fingers) {
    // The touch stays spoilt after the second finger lifts, until a new one begins.
    if (fingers.size() > 1)
        m_IsTap = false;
    const bool isAnyDown = std::ranges::any_of(fingers, [](const Touch& finger) {
        return finger.Phase != TouchPhase::Ended && finger.Phase != TouchPhase::Cancelled;
    });
    // The exchange clears the flag as it reads it, so one long tap gives one OnUp however many
    // finger events follow.
    if (!isAnyDown && std::exchange(m_IsLongTapRegistered, false))
        OnUp.Raise();
}

void TargetLongTap::OnUpdate() {
    // The exchange stands first so that the flag is cleared in every frame, whether or not a
    // finger is down.
    if (!std::exchange(m_HasChanged, false) && m_IsDown && m_IsTap)
        Tap(m_Position);
}

void TargetLongTap::Tap(Vec2 position) {
    Log::Info("{}Try TargetLongTap", Object().Name());
    // The interface is looked at only once the hold is long enough, as looking takes a round of every widget.
    if (static_cast<float>(Time::RealNow() - m_TapStartTime) < BoardControls::Get().LongTapTime ||
        m_TapCounter.Count() != 1 || BoardTap::IsOverInterface(position))
        return;
    // Cleared before the target is sought, so a touch gets one attempt: holding on over an empty
    // spot does not try again each frame.
    m_IsTap = false;

    const Vec2 world = Camera::Main().ScreenToWorld(position);
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    const Ref<IEntity> entity = PickEntity(world, [](const IEntity&) { return true; });
    // An entity goes before the tile it stands on.
    const Ref<SceneObject> target = entity ? &entity->Object() : board->GetHexGO(board->GetHexAt(world));
    if (!target)
        return;
    GameAudio::PlaySound("long-tap");
    // Only a long tap that someone heard is registered, so that OnUp is not raised for one that
    // nobody did.
    if (OnTargetLongTapped.HasSubscribers()) {
        OnTargetLongTapped.Raise(*target);
        m_IsLongTapRegistered = true;
    }
}
