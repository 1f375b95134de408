/*
 * Reads the god fights and their events from content and checks them while loading, so that a bad
 * entry fails there and not in a match. Each fight resolves its layout, spawn tiles and god, and
 * the catalogue then adds the shared events to every fight. In a match, Trigger finds the target
 * and changes its statuses, while the description and status getters serve to present the event.
 */
#include "modes/gods/GodFight.h"

#include "ai/entity/AIEntityTemplate.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStatuses.h"
#include "match/referee/MatchState.h"
#include "modes/launch/LayoutPlaces.h"
#include "modes/launch/NumberedList.h"
#include "skills/SkillEnums.h"
#include "skills/text/StatusStringUtility.h"

GodFightMatchEvent::GodFightMatchEvent(const ContentNode& node) : Name(node.Get<std::string>("Name")) {
    node.Read("Added", AddedStatusTypes);
    node.Read("Removed", RemovedStatusTypes);
    node.Read("IsTargetGod", IsTargetGod);
    // GetStatus takes the front of one of these lists, so at least one must have an entry.
    if (AddedStatusTypes.empty() && RemovedStatusTypes.empty())
        node.Fail("the event neither adds nor removes a status");
}

void GodFightMatchEvent::Trigger(const MatchState& match) const {
    // The god is looked up by entity type, which is why GodFight insists on a Boss template.
    const Ref<IEntity> target = IsTargetGod ? match.GetEntity(EntityType::Boss) : match.GetMyAlivePetPlayerEntity();
    if (!target)
        return;
    // Adding comes before removing, so a status named in both lists is given first and then loses
    // stacks.
    target->GetStatuses()->Apply(AddedStatusTypes);
    target->GetStatuses()->RemoveStacks(RemovedStatusTypes);
}

std::string GodFightMatchEvent::GetDescription() const {
    // An event that both adds and removes is described by its added statuses alone; GetStatus
    // makes the same choice.
    if (AddedStatusTypes.empty())
        return StatusStringUtility::GetRemovedSkillDescription(RemovedStatusTypes) + (IsTargetGod ? " from god" : "");
    return StatusStringUtility::GetSkillDescription(AddedStatusTypes, StatusTargetType::Target).front() +
           (IsTargetGod ? " to god" : "");
}

StatusType GodFightMatchEvent::GetStatus() const {
    return (AddedStatusTypes.empty() ? RemovedStatusTypes : AddedStatusTypes).front();
}

GodFight::GodFight(const ContentNode& node)
    : Id(node.Get<int>("Id")),
      Name(node.Get<std::string>("Name")),
      Description(node.Get<std::string>("Description")),
      MapName(node.Get<std::string>("MapName")),
      GodTemplate(&AIEntityTemplate::Read(node["God"])),
      Backdrop(node["Backdrop"].Sprite()),
      Events(node.Get<std::vector<GodFightMatchEvent>>("Events", {})) {
    // The layout comes first because both spawn tiles are checked against it.
    const MapData& layout = LayoutPlaces::FindLayout(node["MapName"], MapName);
    PlayerSpawnHex = LayoutPlaces::ReadSpawnHex(node["PlayerSpawnHex"], layout);
    GodSpawnHex = LayoutPlaces::ReadSpawnHex(node["GodSpawnHex"], layout);
    if (GodTemplate->Type != EntityType::Boss)
        node["God"].Fail("events find the god by its type, which must be Boss");
}

GodFightCatalog::GodFightCatalog() {
    const ContentNode file = Content::Load("modes/god-fights.json");
    // GodFights uses a fight's Id as an index into this list, so ids and positions must agree.
    Fights = ReadNumberedList<GodFight>(file["Fights"]);
    const auto common = file.Get<std::vector<GodFightMatchEvent>>("Events");
    // Shared events follow the fight's own: 2 of its own and 3 shared make 5, with its own at
    // indexes 0 and 1.
    for (GodFight& fight : Fights)
        fight.Events.insert(fight.Events.end(), common.begin(), common.end());
    file.RejectUnreadFields();
}

const GodFightCatalog& GodFightCatalog::Get() {
    return Content::Catalog<GodFightCatalog>();
}
