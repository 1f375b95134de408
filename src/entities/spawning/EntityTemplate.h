#pragma once

#include "entities/figure/FigureLook.h"
#include "entities/stats/ObscuredStats.h"

#include <string>
#include <vector>

class ContentNode;
class SceneObject;
class WearableItem;

/// What one kind of fighter is made from; content/fighters/README.md describes the fields.
/// A subclass reads the fields of its class of fighter, and adds that fighter's `IEntity`.
class EntityTemplate {
public:
    std::string Id;
    FigureLook Look;
    int MaxHP = 100;
    ObscuredStats BaseStats;
    /// Takes no statuses.
    bool IsImmune = false;
    /// What it always wears.
    std::vector<const WearableItem*> StaticEquipment;

    explicit EntityTemplate(const ContentNode& node);
    EntityTemplate(const EntityTemplate&) = delete;
    virtual ~EntityTemplate() = default;

    /// Gives `object` all the components of the fighter: its rules, its figure, and what floats over it.
    void Assemble(SceneObject& object) const;

    /// What its fighters are called, for those whose name does not come from a player.
    virtual std::string GetName() const { return Id; }
    /// The name of a fighter's object in the scene.
    virtual std::string ObjectName() const { return Id; }
    /// The picture of the whole figure, and of its head, for screens outside a match.
    std::string GetSprite() const;
    std::string GetHeadSprite() const;

protected:
    /// Launcher, statuses, stats, hit points, movement and equipment. They are created before the fighter itself.
    virtual void AddParts(SceneObject& object) const;
    /// The `IEntity`, and whatever only this class of fighter has.
    virtual void AddEntity(SceneObject& object) const = 0;
};
