#include "board/taps/TargetLongTap.h"

#include "board/BoardControls.h"
#include "board/taps/EntityPicker.h"
#include "board/view/HexMapCreator.h"
#include "engine/world/Camera.h"
#include "entities/contracts/IEntity.h"
#include "foundation/audio/GameAudio.h"

void TargetLongTap::OnCreate() {
    Input::Current().OnWorldTouch.Subscribe(this, &TargetLongTap::OnTouch);
    Input::Current().OnWheel.Subscribe(this, [this] { m_Hold.Stop(); });
}

void TargetLongTap::OnTouch(const Touch& touch) {
    if (touch.Phase == TouchPhase::Moved) {
        if ((touch.Position - m_PressPosition).Length() > BoardControls::Get().TapSlop)
            m_Hold.Stop();
        return;
    }
    m_Hold.Stop();
    if (std::exchange(m_IsLongTapRegistered, false))
        OnUp.Raise();
    if (touch.Phase == TouchPhase::Began) {
        m_PressPosition = touch.Position;
        m_Hold = Start(HoldRoutine());
    }
}

Routine TargetLongTap::HoldRoutine() {
    co_await RealSeconds(BoardControls::Get().LongTapTime);

    const Vec2 position = Camera::Main().ScreenToWorld(m_PressPosition);
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    const Ref<IEntity> entity = PickEntity(position, [](const IEntity&) { return true; });
    const Ref<SceneObject> target = entity ? &entity->Object() : board->GetHexGO(board->GetHexAt(position));
    if (!target)
        co_return;
    GameAudio::PlaySound("long-tap");
    m_IsLongTapRegistered = true;
    OnTargetLongTapped.Raise(*target);
}
