/*
 * Plays into a draft and checks what the cards offer a hero whose skills are full. SetUp goes from
 * the menu to the first choice, Captions reads the cards in order, and KillEnemies ends a fight to
 * bring up the next draft. The test relies on card numbers and captions sharing one index.
 */
#include "contract/ExperienceCurve.h"
#include "engine/platform/Prefs.h"
#include "engine/quick/QuickDisplay.h"
#include "entities/player/PlayerEntity.h"
#include "hero/skills/Skills.h"
#include "session/startup/SceneNames.h"
#include "skills/ScriptableSkill.h"
#include "support/BattleTest.h"

#include <algorithm>

namespace {

class DraftScreensTest : public BattleScreenTest {
protected:
    void SetUp() override {
        // Level and tickets must be in the account before the login, and the preference before the
        // menu loads. Waiting for choice2 means that three cards are on offer.
        nlohmann::json account = VeteranAccount();
        account["Statistics"]["Experience"] = ExperienceCurve::GetExperienceToLevel(60);
        account["ReadOnlyData"]["tickets"] = 5;
        LogInWithAllManagers(account);
        Prefs::SetInt("review", 1);
        Scenes::Load(SceneNames::MainMenu);
        Drive("until draftButton\ntap draftButton\ntap launch\nuntil \"Draft new skill (0/2)\"\nuntil choice2");
    }

    /// The caption above each card on offer, "" for a card without one.
    std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        // Cards are numbered without gaps, so the first number not found ends the loop. Each card
        // adds one entry, even an empty one, which keeps the index equal to the card's number.
        for (int card = 0; GetDriver().Display().Locate("choice" + std::to_string(card)); ++card) {
            std::string caption;
            for (const std::string& text : ReadWithin("choice" + std::to_string(card))) {
                if (text.starts_with("Replace"))
                    caption = text;
            }
            captions.push_back(caption);
        }
        return captions;
    }

    static void KillEnemies() {
        for (const Ref<IEntity>& entity : Match().GetAliveEntities()) {
            if (entity->GetTeamID() != 0)
                Kill(*entity);
        }
    }
};

TEST_F(DraftScreensTest, AHeroWithSevenSkillsIsOfferedSwapsEachNamingTheSkillItWouldReplace) {
    EXPECT_EQ(Captions(), std::vector<std::string>(3)) << "the opening draft only adds";
    EXPECT_TRUE(Sees("choiceTitle"));
    Drive("tap choice0\nuntil \"Draft new skill (1/2)\"\ntap choice0");
    ASSERT_TRUE(StepUntil([] { return Match().PlayState() == MatchPlayState::Free; }));

    PlayerEntityDraft& hero = *Find<PlayerEntityDraft>();
    // Sets seven skills directly instead of playing for them. The copy below keeps the old set,
    // since the swap changes the hero's own list.
    hero.Skills = Skills::GetRandomSkills(7, {});
    const std::vector<const ScriptableSkill*> held = hero.Skills;
    KillEnemies();
    Drive("until choice2\nwait 1");

    const std::vector<std::string> captions = Captions();
    ASSERT_EQ(captions.size(), 3u);
    std::vector<const ScriptableSkill*> replaced;
    for (const std::string& caption : captions) {
        const auto old = std::ranges::find_if(
            held, [&](const ScriptableSkill* skill) { return caption == "Replace " + skill->Name; });
        ASSERT_NE(old, held.end()) << "\"" << caption << "\" names none of the hero's skills";
        replaced.push_back(*old);
    }
    EXPECT_FALSE(Sees("choiceTitle")) << "a swap has no title, nor its banner";

    // The second card is tapped, so replaced[1] has to go. The count stays at seven, and the last
    // skill must be one that was not held before.
    Drive("tap choice1");
    ASSERT_TRUE(StepUntil([] { return Match().PlayState() == MatchPlayState::Free; }));
    ASSERT_EQ(hero.Skills.size(), 7u);
    EXPECT_EQ(std::ranges::count(hero.Skills, replaced[1]), 0) << "the skill named on the tapped card goes";
    EXPECT_EQ(std::ranges::count(held, hero.Skills.back()), 0) << "and the new one takes the last place";
}

} // namespace
