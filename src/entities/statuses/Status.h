#pragma once

#include "entities/statuses/StatusType.h"

#include <optional>
#include <string>

class ContentNode;
class IEntity;

/// One tick of a status.
struct TickStatus {
    IEntity& Target;
    StatusTrigger Trigger;
    /// For a skill launch: the skill has not had its effect yet.
    bool IsBefore;
    int Stacks;
};

enum class StatusMotion { Rise, Fall, Orbit, Ground, Shell, Overhead };

/// How a status shows on its holder: small pictures that keep moving.
struct StatusEffect {
    std::string Sprite;
    StatusMotion Motion;
};

/// What one kind of status does, and how it is described.
class Status {
public:
    ::StatusType StatusType;
    StatusTrigger TriggerType;
    StatusCategory Category;
    /// Left out of random draws.
    bool IsDisabled;
    /// In turns of the holder; nothing for a status that only ends when it is removed.
    std::optional<int> Duration;
    std::string Icon;
    std::optional<StatusEffect> Effect;
    /// "#rrggbb", for its name in texts.
    std::string Color;

    explicit Status(const ContentNode& node);
    virtual ~Status() = default;

    /// Does nothing on another trigger than its own.
    void Tick(const TickStatus& tick) const;
    virtual void AddStack(IEntity&) const {}
    virtual void RemoveStacks(IEntity&, int /*stacks*/) const {}

    /// With the full duration.
    std::string GetDescription(int stacks) const;
    std::string GetDescription(int stacks, int duration) const;
    virtual std::string GetStackDescription() const { return {}; }

protected:
    virtual void OnTick(const TickStatus&) const {}
    virtual std::string Describe(int stacks, int duration) const = 0;
};
