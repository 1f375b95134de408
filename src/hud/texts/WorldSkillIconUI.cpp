#include "hud/texts/WorldSkillIconUI.h"

#include "board/view/BoardOrder.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntity.h"
#include "skills/ScriptableSkill.h"
#include "skills/effects/SkillCues.h"

namespace {

/// How far the tag rises, in world units.
constexpr float kRise = 2.1f;

} // namespace

void WorldSkillIconUI::OnCreate() {
    SkillCues::Current().OnCast.Subscribe(this, &WorldSkillIconUI::ShowIcon);
}

void WorldSkillIconUI::ShowIcon(SceneObject& caster, const ScriptableSkill& skill) {
    const Ref<IEntity> entity = caster.Get<IEntity>();
    Vec2 start = entity ? entity->GetHighestPosition() : caster.Position();
    start.Y = std::min(start.Y, Camera::Main().ScreenToWorld({}).Y - kRise);
    WorldEffect::Play("hud/texts/WorldSkillIcon.qml", start,
                      {{"name", skill.Name}, {"sprite", skill.Sprite}, {"z", BoardOrder::kTexts}});
}
