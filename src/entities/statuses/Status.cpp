/*
 * Reads the fields that every kind of status shares, and passes a tick on to the kind's own
 * `OnTick` only when the trigger matches.
 */
#include "entities/statuses/Status.h"

#include "engine/content/Content.h"

Status::Status(const ContentNode& node)
    : StatusType(node.Get<::StatusType>("StatusType")),
      TriggerType(node.Get("TriggerType", StatusTrigger::TurnStart)),
      Category(node.Get<StatusCategory>("Category")),
      IsDisabled(node.Get("IsDisabled", false)),
      Icon(node["Icon"].Sprite()),
      Color(node.Get<std::string>("Color")) {
    if (node.Has("Duration"))
        Duration = node.Get<int>("Duration");
    // A missing duration passes here; kinds built on `DurationStatus` read it again without a
    // default.
    if (Duration && *Duration < 1)
        node["Duration"].Fail("a status lasts at least one turn");
    if (node.Has("Effect"))
        Effect = {node["Effect"]["Sprite"].Sprite(), node["Effect"].Get<StatusMotion>("Motion")};
}

void Status::Tick(const TickStatus& tick) const {
    if (tick.Trigger == TriggerType)
        OnTick(tick);
}

std::string Status::GetDescription(int stacks) const {
    // -1 stands for no duration, as in `StatusData::GetDurationLeft`.
    return Describe(stacks, Duration.value_or(-1));
}

std::string Status::GetDescription(int stacks, int duration) const {
    return Describe(stacks, duration);
}
