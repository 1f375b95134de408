/*
 * Reads a passive's fields from its content node and filters its triggers, so that `OnTrigger`
 * runs only for a trigger that the passive listed.
 */
#include "skills/passives/PassiveSkill.h"

#include "engine/content/Content.h"
#include "engine/core/Ranges.h"
#include "entities/stats/ObscuredStats.h"

#include <algorithm>

PassiveSkill::PassiveSkill(const ContentNode& node, std::vector<PassiveTrigger> triggers)
    : Id(node.Get<int>("Id")),
      PassiveName(node.Get<std::string>("Name")),
      Rarity(node.Get<::Rarity>("Rarity")),
      Type(node.Get<OrbType>("Type")),
      IsDisabled(node.Get("IsDisabled", false)),
      m_Triggers(std::move(triggers)) {}

void PassiveSkill::TriggerPassive(const PassiveUpdateData& data) const {
    // `TriggerPassive` vouches for the host here, so an `OnTrigger` may dereference `HostEntity`
    // without a test.
    if (data.HostEntity && Contains(m_Triggers, data.Trigger))
        OnTrigger(data);
}

ObscuredStats PassiveSkill::GetStats() const {
    return {};
}
