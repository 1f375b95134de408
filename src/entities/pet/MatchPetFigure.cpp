/*
 * On each update, eases the pet towards a point near its owner and copies the owner's facing,
 * drawing order and visibility to the view. OnStateChanged keeps the state that the pet component
 * raises; the updates that follow choose the offset by it, while the cheer, the sound and the
 * sparks of a cast start at once.
 */
#include "entities/pet/MatchPetFigure.h"

#include "board/view/BoardOrder.h"
#include "engine/core/Math.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/figure/EntityFigure.h"
#include "foundation/audio/GameAudio.h"

namespace {

/// From its owner's feet: beside it while idle, right above them while it casts.
constexpr Vec2 kIdleOffset{0.8f, 0.8f};
constexpr Vec2 kAbilityOffset{0, 0.8f};
constexpr float kSmoothTime = 1;
/// World units a second.
constexpr float kMaxSpeed = 1;
constexpr float kAtRest = 0.01f;
/// Just in front of the owner.
constexpr float kOrderAboveOwner = 0.01f;

} // namespace

void MatchPetFigure::OnCreate() {
    m_Pet->OnStateChanged.Subscribe(this, &MatchPetFigure::OnStateChanged);
    m_View.Set("sprite", m_Pet->GetPetSprite());
    m_View.Follow(Object());
    m_View.Call("play", {"appear"});
    GameAudio::PlaySound("pet-spawn");
}

void MatchPetFigure::OnUpdate() {
    // Comes first, because everything below reaches the owner through the pet.
    if (!m_Pet) {
        Object().Destroy();
        return;
    }

    const Ref<IEntity> owner = m_Pet->Get<IEntity>();
    const Vec2 feet = owner->Object().Position();
    const bool facesRight = owner->GetMovement()->IsFacingRight();
    // With the owner's feet at (2, 1) the pet makes for (2.8, 1.8) while idle and (2, 1.8) while
    // casting. The offset is not mirrored when the owner turns.
    const Vec2 place = feet + (m_State == MatchPetState::Ability ? kAbilityOffset : kIdleOffset);
    // Within 0.01 units the pet is left where it is. Further off, m_Velocity has to last from one
    // update to the next, since SmoothDamp continues from it.
    if ((place - Object().Position()).Length() > kAtRest)
        Object().SetPosition(Math::SmoothDamp(Object().Position(), place, m_Velocity, kSmoothTime, kMaxSpeed));

    m_View.SetHidden(owner->GetFigure()->IsHidden());
    m_View.Set({{"facingRight", facesRight}, {"z", owner->GetFigure()->GetOrder() + kOrderAboveOwner}});
}

void MatchPetFigure::OnStateChanged(MatchPetState state) {
    m_State = state;
    if (state == MatchPetState::Ability) {
        m_View.Call("play", {"cheer"});
        GameAudio::PlaySound("pet-ability");
        WorldEffect::Play("entities/figure/Flourish.qml", Object().Position(),
                          {{"sprite", "effects/spark"}, {"z", BoardOrder::kEffects}}, &Object());
    }
}
