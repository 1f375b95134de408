/*
 * Follows a side mode from the veteran's login to the result and the experience gained.
 * `LogInVeteran` notes the experience at the start, `AwaitNextMatch` begins listening for the
 * result, and `AwaitVerdict` reads what that listener stored, so a test calls them in this order
 * around its kills.
 */
#pragma once

#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "hud/finish/MatchFinishUI.h"
#include "liveops/levels/Levels.h"
#include "modes/choice/ChoiceUI.h"
#include "multiplayer/feed/EventFeed.h"
#include "support/BattleTest.h"

/// The veteran in a match of a side mode, which the test launches through the mode's manager.
class ModeMatchTest : public BattleTest, public Tracked {
protected:
    /// `changes` is merged into the veteran's account.
    void LogInVeteran(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json account = VeteranAccount();
        account.merge_patch(changes);
        LogInWithAllManagers(account);
        m_Experience = Find<Levels>()->Experience;
    }

    /// Steps until a match other than the present one has begun.
    void AwaitNextMatch() {
        // Remembered so that a match already running is not taken for the one awaited.
        const Ref<MatchState> last = Find<MatchState>();
        ASSERT_TRUE(
            StepUntil([&] { return Find<MatchState>() && Find<MatchState>() != last && Match().IsMatchStarted(); }));
        // Clears the verdict of the match before, which `AwaitVerdict` would otherwise return at
        // once.
        m_IsWon.reset();
        Find<MatchFinishUI>()->OnShown.Subscribe(this, [this](bool isWon) { m_IsWon = isWon; });
    }

    /// Whether the result screen shows a victory.
    bool AwaitVerdict() {
        EXPECT_TRUE(StepUntil([this] { return m_IsWon.has_value(); }));
        // Without a result in time the expectation has failed already, and the answer reads as a
        // defeat.
        return m_IsWon.value_or(false);
    }

    void AwaitCards() { ASSERT_TRUE(StepUntil(HasCards)); }
    static bool HasCards() { return Find<ChoiceUI>() && Find<ChoiceUI>()->GetOpenCount() > 0; }

    static MatchState::Entities Enemies() {
        MatchState::Entities enemies = Match().GetAliveEntities();
        std::erase_if(enemies, [](const Ref<IEntity>& entity) { return entity->GetTeamID() == 0; });
        return enemies;
    }

    static void KillEnemies() {
        for (const Ref<IEntity>& enemy : Enemies())
            Kill(*enemy);
    }

    static void KillEverybody() {
        // The hero is looked up while the enemies still live, so the last kill needs no lookup
        // after their deaths.
        IEntity& hero = Hero();
        KillEnemies();
        Kill(hero);
    }

    // Checks the client's count and the server's record. `Stored` saves first, so the second check
    // sees calls that were still waiting.
    void ExpectExperienceGained(int gain) {
        EXPECT_EQ(Find<Levels>()->Experience, m_Experience + gain);
        EXPECT_EQ(Stored()["Statistics"]["Experience"], m_Experience + gain);
    }

    static bool HasBoasted(std::string_view line) {
        return std::ranges::count(EventFeed::TakeQueuedMessages(), line, &RealtimeEventMessage::Message) > 0;
    }

private:
    int m_Experience = 0;
    std::optional<bool> m_IsWon;
};
