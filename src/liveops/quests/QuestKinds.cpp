/*
 * Defines what each kind of quest listens for and how it describes itself, and builds the right
 * kind from a content node. The quest objects are constant content; the counting happens in the
 * ActiveQuest handed to Launch. Launch subscribes that attempt to a game event, whose handler
 * calls Advance or RaiseTo, and these store the progress and complete the quest. Counting kinds
 * read a goal, while one-shot kinds keep the goal of 1. The save-key prefixes look odd but must
 * stay as they are, or progress already on devices is no longer found.
 */
#include "engine/content/Kinds.h"
#include "entities/spawning/EntityTemplates.h"
#include "hero/pets/Pets.h"
#include "hero/skills/Skills.h"
#include "items/ores/Ores.h"
#include "liveops/idle/IdleRewards.h"
#include "liveops/levels/Levels.h"
#include "liveops/quests/ActiveQuest.h"
#include "liveops/quests/DailyQuest.h"
#include "liveops/quests/QuestMatchEvents.h"
#include "modes/adventure/Adventure.h"
#include "modes/challenge/QuickChallenge.h"
#include "modes/tower/TowerOfPower.h"
#include "multiplayer/ranked/LocalPlayerStats.h"
#include "rewards/chests/Chests.h"
#include "rewards/eggs/Eggs.h"
#include "rewards/energy/GameEnergy.h"

#include <fmt/format.h>

namespace {

// The player's level has to be above these numbers: challenge quests are drawn from level 13 on,
// the tower run quest from level 35.
constexpr int kChallengeQuestsAbove = 12;
constexpr int kTowerRunQuestsAbove = 34;

/// A quest that counts up to a `Goal`.
class CounterQuest : public DailyQuest {
protected:
    /// Without a `defaultGoal`, the content must give one.
    CounterQuest(const ContentNode& node, std::string_view saveKeyPrefix, int aboveLevel = 0,
                 std::optional<int> defaultGoal = {})
        : DailyQuest(node, saveKeyPrefix, aboveLevel) {
        Goal = defaultGoal ? node.Get("Goal", *defaultGoal) : node.Get<int>("Goal");
        // With a goal of 0 a new attempt, which starts at 0, would be claimable at once.
        if (Goal < 1)
            node["Goal"].Fail("a goal is at least 1");
    }
};

/// A quest done by one event. Its card shows progress only while it is in progress, so its text never changes.
struct OneShotQuest : DailyQuest {
    using DailyQuest::DailyQuest;

    std::string GetProgress(const ActiveQuest&) const override { return "0/1"; }
    /// Done is stored as 1, and nothing else reads as done.
    int ReadProgress(int stored) const override { return stored == 1 ? 1 : 0; }
};

/// A one-shot quest whose completion is not stored: one left unclaimed is in progress again at the next launch.
struct UnstoredQuest : OneShotQuest {
    using OneShotQuest::OneShotQuest;

    // This holds the displayed value at 0; the attempt's own count still goes to 1, which is what
    // makes it claimable.
    int GetProgressValue(const ActiveQuest&) const override { return 0; }
};

// Completes a one-shot quest at the first raise; RaiseTo ignores later ones, as the quest is then
// no longer in progress. The attempt is also the subscriber, so the handler goes when it is
// dropped and the captured reference does not outlive it.
void CompleteOn(auto& event, ActiveQuest& attempt) {
    event.Subscribe(&attempt, [&attempt] { attempt.Advance(); });
}

// For events that carry an amount, which goes to Advance unchanged. With a goal of 100, raises of
// 30, 50 and 25 bring the count to 30, 80 and 105, and the last makes the quest claimable.
void AddUp(Event<int>& event, ActiveQuest& attempt) {
    event.Subscribe(&attempt, &ActiveQuest::Advance);
}

struct AdventureVictoryDailyQuest : CounterQuest {
    bool IsBossRoomsOnly;

    explicit AdventureVictoryDailyQuest(const ContentNode& node)
        : CounterQuest(node, "dq_dr_"), IsBossRoomsOnly(node.Get("IsBossRoomsOnly", false)) {}

    std::string GetDescription() const override {
        if (IsBossRoomsOnly)
            return fmt::format("Win {} boss encounters", Goal);
        return Goal > 1 ? fmt::format("Win {} adventure matches", Goal) : "Win 1 adventure match";
    }
    void Launch(ActiveQuest& attempt) const override {
        Find<QuestMatchEvents>()->OnRoomCleared.Subscribe(&attempt, [this, &attempt](int stageId, int, bool) {
            const LevelAdventurePoint* stage = Find<Adventure>()->GetStage(stageId);
            // A stage that Adventure does not find counts for nothing, even in a quest without the
            // boss condition.
            if (stage && (!IsBossRoomsOnly || stage->LevelType == AdventureStageType::LevelBoss))
                attempt.Advance();
        });
    }
};

struct ChallengeVictoryDailyQuest : CounterQuest {
    std::string ClassName;

    explicit ChallengeVictoryDailyQuest(const ContentNode& node)
        : CounterQuest(node, "dq_chw_", kChallengeQuestsAbove), ClassName(node.Get<std::string>("ClassName", "")) {
        // A misspelt class is refused when the content loads, or the quest would wait for a name
        // that no opponent has.
        if (!ClassName.empty() && !QuickChallenge::IsOpponent(ClassName))
            node["ClassName"].Fail("no challenge opponent is of this class");
    }

    std::string GetDescription() const override {
        if (!ClassName.empty())
            return fmt::format("Win {} {} challenges", Goal, ClassName);
        return fmt::format("Win {} {}", Goal, Goal > 1 ? "challenges" : "challenge");
    }
    void Launch(ActiveQuest& attempt) const override {
        // A win is counted as the kill of an opponent in challenge mode. The same class killed in
        // another mode does not count, nor, when no class is asked for, does a challenge kill of
        // something that is not an opponent.
        const auto onKilled = [this, &attempt](GameMode mode, const std::string& name) {
            if (mode == GameMode::Challenge &&
                (ClassName.empty() ? QuickChallenge::IsOpponent(name) : name == ClassName))
                attempt.Advance();
        };
        Find<QuestMatchEvents>()->OnEnemyKilled.Subscribe(&attempt, onKilled);
    }
};

// Counts kills in every mode, of one enemy or, when the content names none, of any. The name comes
// from the entity's template, because the handler compares it with the name in the kill event.
struct QuestKill : CounterQuest {
    std::string EnemyName;

    explicit QuestKill(const ContentNode& node)
        : CounterQuest(node, "dq_dk_"),
          EnemyName(node.Has("Enemy") ? EntityTemplates::Read(node["Enemy"]).GetName() : "") {}

    std::string GetDescription() const override {
        return fmt::format("Defeat {} {}", Goal, EnemyName.empty() ? "enemies" : EnemyName + "s");
    }
    void Launch(ActiveQuest& attempt) const override {
        const auto onKilled = [this, &attempt](GameMode, const std::string& name) {
            if (EnemyName.empty() || name == EnemyName)
                attempt.Advance();
        };
        Find<QuestMatchEvents>()->OnEnemyKilled.Subscribe(&attempt, onKilled);
    }
};

struct QuestPlayPvP : CounterQuest {
    bool RequireWin;

    // The one counting kind with a default goal: content that leaves it out asks for a single
    // match.
    explicit QuestPlayPvP(const ContentNode& node)
        : CounterQuest(node, "dq_vpvl", 0, 1), RequireWin(node.Get("RequireWin", false)) {}

    std::string GetDescription() const override {
        const char* verb = RequireWin ? "Win" : "Play";
        return Goal > 1 ? fmt::format("{} {} pvp matches", verb, Goal) : fmt::format("{} 1 pvp match", verb);
    }
    void Launch(ActiveQuest& attempt) const override {
        Find<LocalPlayerStats>()->OnMatchResult.Subscribe(&attempt, [this, &attempt](MatchResult result) {
            if (!RequireWin || result == MatchResult::Win)
                attempt.Advance();
        });
    }
};

struct QuestOpenChest : CounterQuest {
    explicit QuestOpenChest(const ContentNode& node) : CounterQuest(node, "dq_odssaa_") {}

    std::string GetDescription() const override {
        return Goal == 1 ? "Open a chest" : fmt::format("Open {} chests", Goal);
    }
    void Launch(ActiveQuest& attempt) const override {
        // Opening several chests at once counts them all: an amount of 3 moves the quest by 3.
        Find<Chests>()->OnOpened.Subscribe(&attempt, [&attempt](int, int amount) { attempt.Advance(amount); });
    }
};

struct QuestTowerFloor : CounterQuest {
    explicit QuestTowerFloor(const ContentNode& node) : CounterQuest(node, "dq_twff_") {}

    std::string GetDescription() const override { return fmt::format("Climb {} tower floors", Goal); }
    void Launch(ActiveQuest& attempt) const override {
        // The event gives the floor reached, not a step, hence RaiseTo. With a goal of 10, floor 4
        // and later floor 7 leave the count at 7, not 11, and a lower floor changes nothing.
        Find<TowerOfPower>()->OnFloorReached.Subscribe(&attempt, &ActiveQuest::RaiseTo);
    }
};

struct ExperienceDailyQuest : CounterQuest {
    explicit ExperienceDailyQuest(const ContentNode& node) : CounterQuest(node, "dq_trphs_") {}

    // At the last level a match gives no experience and raises no event, so the quest is not drawn
    // there.
    bool CanBeLaunched() const override { return CounterQuest::CanBeLaunched() && !Find<Levels>()->IsMaxLevel(); }
    std::string GetDescription() const override { return fmt::format("Gain {} experience", Goal); }
    // This has to be the event with the gain. OnExperienceUpdated carries the total, and a total
    // of 5000 would finish a goal of 300 at once.
    void Launch(ActiveQuest& attempt) const override { AddUp(Find<Levels>()->OnExperienceIncreased, attempt); }
};

struct QuestConsumeEnergy : CounterQuest {
    explicit QuestConsumeEnergy(const ContentNode& node) : CounterQuest(node, "dq_enrra_") {}

    std::string GetDescription() const override { return fmt::format("Consume {} energy", Goal); }
    // The goal is a sum of energy, not a number of uses: two raises of 5 count as 10.
    void Launch(ActiveQuest& attempt) const override { AddUp(Find<GameEnergy>()->OnEnergyConsumed, attempt); }
};

struct QuestDealDamage : CounterQuest {
    explicit QuestDealDamage(const ContentNode& node) : CounterQuest(node, "dq_dmm_") {}

    std::string GetDescription() const override { return fmt::format("Deal {} damage", Goal); }
    // The event carries an amount and no name, so this quest cannot be narrowed to one enemy as
    // QuestKill can.
    void Launch(ActiveQuest& attempt) const override { AddUp(Find<QuestMatchEvents>()->OnEnemyDamaged, attempt); }
};

struct QuestGainOres : CounterQuest {
    explicit QuestGainOres(const ContentNode& node) : CounterQuest(node, "dq_orr_") {}

    std::string GetDescription() const override { return fmt::format("Gain {} ores", Goal); }
    void Launch(ActiveQuest& attempt) const override { AddUp(Find<Ores>()->OnOresObtained, attempt); }
};

struct FinishTowerRunQuest : OneShotQuest {
    explicit FinishTowerRunQuest(const ContentNode& node) : OneShotQuest(node, "ddlls4sss_", kTowerRunQuestsAbove) {}

    std::string GetDescription() const override { return "Complete tower of power run"; }
    // The end of a run counts here, whatever floor it reached; floors are the business of
    // QuestTowerFloor.
    void Launch(ActiveQuest& attempt) const override { CompleteOn(Find<TowerOfPower>()->OnRunFinished, attempt); }
};

struct HatchEggDailyQuest : OneShotQuest {
    explicit HatchEggDailyQuest(const ContentNode& node) : OneShotQuest(node, "dq_odss_") {}

    std::string GetDescription() const override { return "Hatch an egg"; }
    void Launch(ActiveQuest& attempt) const override { CompleteOn(Find<Eggs>()->OnEggHatched, attempt); }
};

struct QuestGainChest : OneShotQuest {
    explicit QuestGainChest(const ContentNode& node) : OneShotQuest(node, "ddlls4saa_") {}

    std::string GetDescription() const override { return "Gain a chest"; }
    // Gaining a chest is enough; opening one raises a different event, which QuestOpenChest uses.
    void Launch(ActiveQuest& attempt) const override { CompleteOn(Find<Chests>()->OnChestGained, attempt); }
};

struct QuestLevelUpPet : OneShotQuest {
    explicit QuestLevelUpPet(const ContentNode& node) : OneShotQuest(node, "dq_odssaaaa_") {}

    std::string GetDescription() const override { return "Level up a pet"; }
    void Launch(ActiveQuest& attempt) const override { CompleteOn(Find<Pets>()->OnPetUpgraded, attempt); }
};

struct UnlockSkillDailyQuest : UnstoredQuest {
    // Without a prefix the save key is empty, and RaiseTo then writes nothing to the preferences.
    explicit UnlockSkillDailyQuest(const ContentNode& node) : UnstoredQuest(node, {}) {}

    // Once every skill is unlocked, no further unlock could complete the quest, so it is not
    // drawn.
    bool CanBeLaunched() const override { return UnstoredQuest::CanBeLaunched() && !Find<Skills>()->IsAllUnlocked(); }
    std::string GetDescription() const override { return "Unlock any skill"; }
    void Launch(ActiveQuest& attempt) const override { CompleteOn(Find<Skills>()->OnSkillUnlocked, attempt); }
};

struct QuestClaimIdleReward : UnstoredQuest {
    explicit QuestClaimIdleReward(const ContentNode& node) : UnstoredQuest(node, {}) {}

    std::string GetDescription() const override { return "Claim idle rewards"; }
    void Launch(ActiveQuest& attempt) const override { CompleteOn(Find<IdleRewards>()->OnClaimed, attempt); }
};

} // namespace

// The classes above are local to this source, so they are created through here alone. A new kind
// needs its class and an entry in this table, under the string that the content gives as its kind.
// The result still has the default type DAILY until QuestGroup sets the real one.
std::unique_ptr<DailyQuest> DailyQuest::Read(const ContentNode& node) {
    return ReadKind<DailyQuest>(node, {
                                          {"AdventureVictory", MakeKind<AdventureVictoryDailyQuest>},
                                          {"ChallengeVictory", MakeKind<ChallengeVictoryDailyQuest>},
                                          {"ClaimIdleReward", MakeKind<QuestClaimIdleReward>},
                                          {"ConsumeEnergy", MakeKind<QuestConsumeEnergy>},
                                          {"DealDamage", MakeKind<QuestDealDamage>},
                                          {"Experience", MakeKind<ExperienceDailyQuest>},
                                          {"FinishTowerRun", MakeKind<FinishTowerRunQuest>},
                                          {"GainChest", MakeKind<QuestGainChest>},
                                          {"GainOres", MakeKind<QuestGainOres>},
                                          {"HatchEgg", MakeKind<HatchEggDailyQuest>},
                                          {"Kill", MakeKind<QuestKill>},
                                          {"LevelUpPet", MakeKind<QuestLevelUpPet>},
                                          {"OpenChest", MakeKind<QuestOpenChest>},
                                          {"PlayPvP", MakeKind<QuestPlayPvP>},
                                          {"TowerFloor", MakeKind<QuestTowerFloor>},
                                          {"UnlockSkill", MakeKind<UnlockSkillDailyQuest>},
                                      });
}
