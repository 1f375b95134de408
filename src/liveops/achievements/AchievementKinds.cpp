/*
 * Turns a node of the achievements file into the goal that its kind names, and decides whether a
 * match report meets it. The constructor reads the fields, looks up the enemy or raid they refer
 * to, and prepares the icon and the text, so a wrong id fails at load and not in a match. Later,
 * Trigger compares the report's trigger first and then asks OnTrigger, which changes nothing.
 * Battles won in a mode share a base that matches mode, level, difficulty and restriction; the
 * other kinds compare a score or the loot.
 */
#include "ai/entity/AIEntityTemplate.h"
#include "engine/content/Kinds.h"
#include "liveops/achievements/Achievement.h"
#include "match/achievements/MatchAchievements.h"
#include "modes/adventure/Campaign.h"
#include "modes/challenge/ChallengeCatalog.h"
#include "modes/raids/Raid.h"
#include "rewards/obtainables/ObtainableItem.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

/// The entry of a numbered list that a field names.
template <typename Entry>
const Entry& Pick(const std::vector<Entry>& entries, const ContentNode& id) {
    // Searches by the Id member, not by position, so the list may have gaps or be in any order.
    const auto entry = std::ranges::find(entries, id.As<int>(), &Entry::Id);
    if (entry == entries.end())
        id.Fail("nothing has this id");
    // Relies on Fail not returning: for an unknown id `entry` is the end, which must not be
    // dereferenced.
    return *entry;
}

// Stages are nested in regions, so the regions are searched in turn and the first stage with the
// id is taken.
const LevelAdventurePoint& ReadStage(const ContentNode& id) {
    for (const AdventureRegionData& region : Campaign::Get().Regions) {
        const auto stage = std::ranges::find(region.Stages, id.As<int>(), &LevelAdventurePoint::ID);
        if (stage != region.Stages.end())
            return *stage;
    }
    id.Fail("no stage has this id");
}

/// Win one battle of a mode, perhaps at a difficulty or under a restriction.
class VictoryAchievement : public Achievement {
protected:
    // `levelId` is an id from the mode's own list: a stage, an opponent or a raid. The title is
    // made from `type`, so it stays the same when the node sets another Type.
    VictoryAchievement(const ContentNode& node, AchievementType type, GameMode mode, int levelId)
        : Achievement(node, type),
          m_Title(EnumName(type)),
          m_Mode(mode),
          m_LevelId(levelId),
          m_Restriction(node.Get("Restriction", AchievementRestriction::None)) {
        // A raid goal leaves the difficulty empty, which drops both the check in OnTrigger and the
        // words in the description.
        if (mode != GameMode::Raid)
            m_Difficulty = node.Get<Difficulty>("Difficulty");
    }

    /// `task` begins the description.
    void Describe(std::string task, const AIEntityTemplate& enemy) {
        // A derived constructor has to call this, since the base constructor sets neither the task
        // nor the icon.
        m_Task = std::move(task);
        Icon = enemy.GetHeadSprite();
    }

private:
    std::string GetTitle() const override { return m_Title; }

    std::string GetDescription() const override {
        // The parts are joined without a separator, so each later part must bring its own leading
        // space.
        return m_Task + MatchAchievements::GetRestrictionDesc(m_Restriction) +
               (m_Difficulty ? fmt::format(" in {} difficulty", EnumName(*m_Difficulty)) : "");
    }

    bool OnTrigger(const AchievementUpdateData& data) const override {
        // One report must meet all the conditions: for stage 12, neither a loss on 12 nor a win on
        // 13 counts. None is looked up like any other restriction, so a goal without one is met
        // only if the report lists None.
        return data.GameMode == m_Mode && data.IsWin && data.LevelId == m_LevelId &&
               (!m_Difficulty || data.Difficulty == static_cast<int>(*m_Difficulty)) &&
               std::ranges::count(data.PassedRestrictions, m_Restriction) > 0;
    }

    std::string m_Title;
    GameMode m_Mode;
    int m_LevelId;
    AchievementRestriction m_Restriction;
    // Empty when a win at any difficulty counts.
    std::optional<Difficulty> m_Difficulty;
    std::string m_Task;
};

class AchievementAdventureFinish : public VictoryAchievement {
public:
    explicit AchievementAdventureFinish(const ContentNode& node)
        : VictoryAchievement(node, AchievementType::Adventure, GameMode::Adventure, node.Get<int>("Level")) {
        // The stage's first enemy gives the icon, and also the name unless the node has an
        // EnemyName, so a stage named here needs at least one enemy.
        const AIEntityTemplate& enemy = *ReadStage(node["Level"]).Enemies.front().Fighter;
        Describe("Defeat " + node.Get("EnemyName", enemy.Name), enemy);
    }
};

class AchievementChallengeFinish : public VictoryAchievement {
public:
    explicit AchievementChallengeFinish(const ContentNode& node)
        : VictoryAchievement(node, AchievementType::Challenge, GameMode::Challenge, node.Get<int>("ChallengeId")) {
        // The id is read a second time as a node, so that a failure can point at the field.
        const ChallengeOpponentData& opponent = Pick(ChallengeCatalog::Get().Opponents, node["ChallengeId"]);
        Describe("Defeat the " + node.Get("EnemyName", opponent.ClassName), *opponent.Fighter);
    }
};

class AchievementRaidFinish : public VictoryAchievement {
public:
    explicit AchievementRaidFinish(const ContentNode& node)
        : VictoryAchievement(node, AchievementType::Raid, GameMode::Raid, node.Get<int>("RaidId")) {
        constexpr std::string_view kArticle = "The ";
        const Raid& raid = Pick(RaidCatalog::Get().Raids, node["RaidId"]);
        // Drops a leading "The ", four characters, because the sentence has its own article: "The
        // Pit" gives "Complete the Pit", and a name without the article stays whole.
        Describe("Complete the " + raid.Name.substr(raid.Name.starts_with(kArticle) ? kArticle.size() : 0),
                 raid.GetBoss());
    }
};

class AchievementTowerFinish : public Achievement {
public:
    explicit AchievementTowerFinish(const ContentNode& node)
        : Achievement(node, AchievementType::Tower), m_MinFloors(node.Get<int>("MinFloors")) {
        Icon = node["Icon"].Sprite();
    }

private:
    std::string GetTitle() const override { return "Tower"; }
    std::string GetDescription() const override { return fmt::format("Climb {} floors", m_MinFloors); }
    bool OnTrigger(const AchievementUpdateData& data) const override {
        // The win flag is not looked at, so a lost run counts too. With MinFloors 10, a score of
        // 10 meets the goal and 9 does not.
        return data.GameMode == GameMode::Tower && data.Score >= m_MinFloors;
    }

    int m_MinFloors;
};

class AchievementDraftFinish : public Achievement {
public:
    explicit AchievementDraftFinish(const ContentNode& node)
        : Achievement(node, AchievementType::Misc), m_MinWave(node.Get<int>("MinWave")) {
        Icon = node["Icon"].Sprite();
    }

private:
    std::string GetTitle() const override { return "Jelly Draft"; }
    std::string GetDescription() const override { return fmt::format("Complete at least {} waves", m_MinWave); }
    bool OnTrigger(const AchievementUpdateData& data) const override {
        // The score is compared as a number of waves, and reaching exactly MinWave is enough.
        return data.GameMode == GameMode::Draft && data.Score >= m_MinWave;
    }

    int m_MinWave;
};

class AchievementFindLoot : public Achievement {
public:
    explicit AchievementFindLoot(const ContentNode& node)
        : Achievement(node, AchievementType::Misc), m_ItemRarity(node.Get<Rarity>("ItemRarity")) {
        Icon = node["Icon"].Sprite();
    }

private:
    std::string GetTitle() const override { return "Miscellaneous"; }
    std::string GetDescription() const override {
        return fmt::format("Find {} {} equipment piece from a match", m_ItemRarity == Rarity::Epic ? "an" : "a",
                           EnumName(m_ItemRarity));
    }
    // Loot has its own trigger. With the inherited OnMatchEnded, Trigger would turn the loot
    // reports away before their rewards are looked at.
    AchievementTrigger GetTrigger() const override { return AchievementTrigger::OnRolledLoot; }
    bool OnTrigger(const AchievementUpdateData& data) const override {
        return std::ranges::any_of(data.Rewards, [this](const Obtainable& item) {
            // Null entries are skipped. The rarity must be equal, so a piece of a higher rarity
            // does not count.
            return item && item->GetKind() == ObtainableKind::Wearable && item->GetRarity() == m_ItemRarity;
        });
    }

    Rarity m_ItemRarity;
};

} // namespace

std::unique_ptr<Achievement> Achievement::Read(const ContentNode& node) {
    // A new kind needs a row here: the text is matched with the node's Kind.
    return ReadKind<Achievement>(node, {
                                           {"AdventureFinish", MakeKind<AchievementAdventureFinish>},
                                           {"ChallengeFinish", MakeKind<AchievementChallengeFinish>},
                                           {"RaidFinish", MakeKind<AchievementRaidFinish>},
                                           {"TowerFinish", MakeKind<AchievementTowerFinish>},
                                           {"DraftFinish", MakeKind<AchievementDraftFinish>},
                                           {"FindLoot", MakeKind<AchievementFindLoot>},
                                       });
}
