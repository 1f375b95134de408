#pragma once

#include "engine/scene/Component.h"

class IEntity;
struct HpUpdateData;
struct SkillLaunchData;

/// Repeats the skill launches and hit-point changes of every fighter, from the start of the match.
class EntitiesListener : public Component {
public:
    Event<const SkillLaunchData&> OnSkillLaunched;
    Event<const HpUpdateData&> OnHPChanged;

private:
    void OnCreate() override;
    void OnPlayBegun();
    void Follow(IEntity& entity);
};
