#pragma once

#include "engine/scene/Component.h"

class Hex;
class IEntity;

/// Answers a long press on the board: a fighter opens its panel, a special tile a tooltip.
class MatchStatsUI : public Component {
public:
    /// True for a fighter, false for a tile.
    Event<bool> OnDetailsOpened;

    void ShowEntityUI(const IEntity& entity);

private:
    void OnCreate() override;
    void OnTargetLongTapped(SceneObject& target);
    void ShowHexUI(const Hex& hex, Vec2 position);
};
