/*
 * Listens for the casts signalled by the current SkillCues and plays an effect with the skill's
 * name and sprite above the caster.
 */
#include "hud/texts/WorldSkillIconUI.h"

#include "board/view/BoardOrder.h"
#include "engine/world/WorldView.h"
#include "skills/ScriptableSkill.h"
#include "skills/effects/SkillCues.h"

namespace {

/// Where the tag starts, from the caster's feet, in world units.
constexpr Vec2 kOffset{-0.8f, 2.8f};

} // namespace

void WorldSkillIconUI::OnCreate() {
    SkillCues::Current().OnCast.Subscribe(this, &WorldSkillIconUI::ShowIcon);
}

// For a caster at (2, 1) the tag starts at (1.2, 3.8).
void WorldSkillIconUI::ShowIcon(SceneObject& caster, const ScriptableSkill& skill) {
    WorldEffect::Play("hud/texts/WorldSkillIcon.qml", caster.Position() + kOffset,
                      {{"name", skill.Name}, {"sprite", skill.Sprite}, {"z", BoardOrder::kTexts}});
}
