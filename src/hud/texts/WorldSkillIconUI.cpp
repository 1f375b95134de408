#include "hud/texts/WorldSkillIconUI.h"

#include "board/view/BoardOrder.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntity.h"
#include "skills/ScriptableSkill.h"
#include "skills/effects/SkillCues.h"

void WorldSkillIconUI::OnCreate() {
    SkillCues::Current().OnCast.Subscribe(this, &WorldSkillIconUI::ShowIcon);
}

void WorldSkillIconUI::ShowIcon(SceneObject& caster, const ScriptableSkill& skill) {
    const Ref<IEntity> entity = caster.Get<IEntity>();
    WorldEffect::Play("hud/texts/WorldSkillIcon.qml", entity ? entity->GetHighestPosition() : caster.Position(),
                      {{"name", skill.Name}, {"sprite", skill.Sprite}, {"z", BoardOrder::kTexts}});
}
