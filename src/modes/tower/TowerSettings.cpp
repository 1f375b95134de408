/*
 * Reads the tower's enemies, bonuses and rewards from its content file into plain structs, which
 * the rest of the game gets through Get. The constructors check the data while they read it, so an
 * entry that breaks a rule is reported against its own node.
 */
#include "modes/tower/TowerSettings.h"

#include "engine/content/Content.h"

TowerBonus::TowerBonus(const ContentNode& node)
    : Name(node.Get<std::string>("Name")),
      Rarity(node.Get<TowerBonusRarity>("Rarity")),
      Icon(node["Icon"].Sprite()),
      Stats(node["Stats"]) {
    if (Stats.MagicFind != 0 || Stats.MaxSummons != 0)
        node["Stats"].Fail("magic find and summons are not saved with a climb");
}

TowerReward::TowerReward(const ContentNode& node)
    : Name(node.Get<std::string>("Name")),
      RewardType(node.Get<CurrencyType>("Type")),
      Amount(node.Get<int>("Amount")) {}

TowerSettings::TowerSettings() {
    const ContentNode file = Content::Load("modes/tower.json");
    Enemies = file.Get<EnemyPool>("Enemies");
    StatIncrease = file.Get<ObscuredStats>("StatIncrease");
    Bonuses = file.Get<std::vector<TowerBonus>>("Bonuses");
    Rewards = file.Get<std::vector<TowerReward>>("Rewards");
    if (Bonuses.size() < 2)
        file["Bonuses"].Fail("a hand needs a bonus besides the one picked last");
    // Has to come after the last read, since a field not read by then counts as unknown.
    file.RejectUnreadFields();
}

const TowerSettings& TowerSettings::Get() {
    return Content::Catalog<TowerSettings>();
}
