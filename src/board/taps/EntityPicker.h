#pragma once

#include "engine/scene/Component.h"

class IEntity;

/// The wanted fighter whose tile lies at that point of the world, or else the nearest whose figure covers it, or null.
Ref<IEntity> PickEntity(Vec2 worldPosition, const std::function<bool(const IEntity&)>& isWanted);
