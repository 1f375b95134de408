/*
 * Reads the raids from content and derives their map names, enemy handicaps and descriptions. The
 * rules are checked while reading: a raid has at least one room and no more than
 * `ModeExperience::RaidRooms`, and each room has an enemy. `GetBoss` relies on this, as it takes
 * the first enemy of the last room without a test.
 */
#include "modes/raids/Raid.h"

#include "ai/entity/AIEntityTemplate.h"
#include "board/layouts/MapData.h"
#include "contract/ModeExperience.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "modes/launch/LayoutPlaces.h"
#include "modes/launch/NumberedList.h"
#include "skills/SkillCatalog.h"

#include <fmt/ranges.h>

namespace {

RaidRoomData ReadRoom(const ContentNode& node, const MapData& layout) {
    RaidRoomData room{.Enemies = {}, .PlayerSpawnHexId = LayoutPlaces::ReadSpawnHex(node["Player"], layout)};
    // Only the address of the template is kept, so the template has to outlive the raid.
    for (const ContentNode& enemy : node["Enemies"].Items())
        room.Enemies.push_back(
            {&AIEntityTemplate::Read(enemy["Fighter"]), LayoutPlaces::ReadSpawnHex(enemy["Hex"], layout)});
    if (room.Enemies.empty())
        node["Enemies"].Fail("a room without enemies can't be won");
    return room;
}

std::string Describe(RaidMechanic mechanic) {
    switch (mechanic) {
    case RaidMechanic::ImmuneToDurationSkills:
        return "Enemies are immune to duration skills";
    case RaidMechanic::NoHealing:
        return "-100 " + SpriteAssetUtility::GetIcon(AssetStatIcon::Healing) + " on all entities";
    case RaidMechanic::ApplyStatusAtTurnStart:
        return "Apply random status each turn";
    }
    // Reached only by a value outside the enum. A new mechanic needs a case above, or its line in
    // the description is blank.
    return "";
}

} // namespace

Raid::Raid(const ContentNode& node)
    : Id(node.Get<int>("Id")),
      Name(node.Get<std::string>("Name")),
      MinLevel(node.Get<int>("MinLevel")),
      Mechanics(node.Get<std::vector<RaidMechanic>>("Mechanics", {})),
      Environment(node.Get<EnvironmentType>("Environment")),
      MapKey(node.Get<std::string>("MapKey")),
      EnemyDamage(node.Get("EnemyDamage", 1.0f)) {
    // The first room's layout sets the size for the others. `GetMapName` already works here,
    // because `MapKey` was initialised above.
    const MapData& first = LayoutPlaces::FindLayout(node["MapKey"], GetMapName(1));
    for (const ContentNode& room : node["Rooms"].Items()) {
        // The room being read isn't in `Rooms` yet, hence the 1. With two rooms read and a
        // `MapKey` of "cave", this looks up "cave_3".
        const MapData& layout = LayoutPlaces::FindLayout(room, GetMapName(std::ssize(Rooms) + 1));
        if (layout.Columns != first.Columns || layout.Rows != first.Rows)
            room.Fail("the rooms of a raid share one size");
        Rooms.push_back(ReadRoom(room, layout));
    }
    // `HasRoom` one past the limit is true only if there are too many rooms: with a limit of 10,
    // an eleventh makes it fail.
    if (Rooms.empty() || HasRoom(ModeExperience::RaidRooms + 1))
        node["Rooms"].Fail(fmt::format("a raid has 1 to {} rooms", ModeExperience::RaidRooms));
}

std::string Raid::GetMapName(int room) const {
    return fmt::format("{}_{}", MapKey, room);
}

ObscuredStats Raid::GetHandicap(const AIEntityTemplate& enemy) const {
    ObscuredStats handicap;
    // Scales the enemy's whole factor, 1 plus its own bonus, and not just the bonus. With an
    // `EnemyDamage` of 0.5 and a bonus of 0.2 this adds -0.5 * 1.2 = -0.6, so the factor falls
    // from 1.2 to 0.6, which is half. An `EnemyDamage` of 1 adds nothing.
    handicap.PhysicalDamagePer = (EnemyDamage - 1) * (1 + enemy.BaseStats.PhysicalDamagePer);
    handicap.MagicalDamagePer = (EnemyDamage - 1) * (1 + enemy.BaseStats.MagicalDamagePer);
    return handicap;
}

std::string Raid::GetDescription() const {
    std::vector<std::string> lines;
    // Keeps the order of `Mechanics`; a raid without any gets an empty description.
    std::ranges::transform(Mechanics, std::back_inserter(lines), Describe);
    return fmt::format("{}", fmt::join(lines, "\n"));
}

RaidCatalog::RaidCatalog() {
    const ContentNode file = Content::Load("modes/raids.json");
    // The ids count up from 0, so a raid's `Id` is also its index in this list, and `Raids` looks
    // it up that way.
    Raids = ReadNumberedList<Raid>(file["Raids"]);
    TeleportSkill = &SkillCatalog::Read(file["TeleportSkill"]);
    // Has to follow the last read, since a field that hasn't been read by now is rejected.
    file.RejectUnreadFields();
}

const RaidCatalog& RaidCatalog::Get() {
    return Content::Catalog<RaidCatalog>();
}
