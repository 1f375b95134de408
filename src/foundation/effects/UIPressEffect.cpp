#include "foundation/effects/UIPressEffect.h"

#include "engine/Engine.h"
#include "engine/world/ViewPool.h"
#include "foundation/effects/EffectLifetime.h"

void UIPressEffect::OnTouch(const Touch& touch) {
    // Only a finger that comes down alone leaves one: a finger that joins another's does not.
    if (touch.Phase != TouchPhase::Began || touch.FingerCount != 1 || !Engine::Current().Display())
        return;
    // The copy carries its own end, as the effect's template does; this component never removes one.
    Instantiate("PressEffect", [&](SceneObject& copy) {
        copy.Add<PressRipple>(touch.Position);
        copy.Add<DisableAfterSeconds>(CopySeconds);
        copy.Add<DestroyOnDisable>();
    });
}

void PressRipple::OnCreate() {
    m_View.Adopt(ViewPool::Current().Take(m_View.File()));
    m_View.Set({{"x", m_Position.X}, {"y", m_Position.Y}});
    m_View.Show();
    m_Ripple.Play();
}

void PressRipple::OnDestroy() {
    m_Ripple.Stop();
    ViewPool::Current().Give(m_View.File(), m_View.Release());
}
