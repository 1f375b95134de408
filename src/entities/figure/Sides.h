#pragma once

#include "skills/SkillEnums.h"

class IEntity;

/// What a fighter is to the person at this device: `Self` for their hero, otherwise `Ally` or `Enemy`.
/// It holds before the hero has joined the match, and after it has fallen.
TargetType SideOf(const IEntity& entity);
