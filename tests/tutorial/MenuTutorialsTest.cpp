#include "engine/content/Content.h"
#include "engine/ui/View.h"
#include "foundation/popups/ModularPopupUI.h"
#include "hero/menu/CharacterUI.h"
#include "hero/skills/Skills.h"
#include "items/inventory/Inventory.h"
#include "items/model/WearableCatalog.h"
#include "session/startup/SceneNames.h"
#include "support/AdventureAccounts.h"
#include "support/SessionTest.h"
#include "tutorial/menu/MainMenuTutorials.h"
#include "tutorial/pointer/PointerFinger.h"

namespace {

class MenuTutorialsTest : public SessionScreenTest {
protected:
    void SetUp() override { LogInWithAllManagers(Adventurer(WonStages(1))); }

    void OpenFirstRegion() {
        Scenes::Load(SceneNames::MainMenu);
        Drive("tap adventureButton\ntap regionDodezi_1\nwait 0.5");
    }

    static void Unlock(int skillId) { Find<Skills>()->UnlockSkill(*Skills::GetSkill(skillId), false); }
};

TEST_F(MenuTutorialsTest, TheSkillTutorialLeavesOnlyItsOwnWayOpen) {
    Unlock(MainMenuTutorials::AmbushHexSkillId);
    OpenFirstRegion();
    Drive("follow 1\nback\nwait 1");
    EXPECT_FALSE(Sees("battle1"));
    Drive("tap adventureHero\nuntil skill17\nwait 0.5");
    const std::optional<Rect> pointed = Find<PointerFinger>()->GetTarget();
    ASSERT_TRUE(pointed) << "the skills page points at the skill taught";
    EXPECT_EQ(pointed->Centre().X, ui::Locate("skill17").value().Centre().X);
    Drive("back\nwait 1");
    EXPECT_FALSE(Sees("back"));
    Drive("tap skill17\ntap selectSkill\ntap back\nuntil battle2");
    EXPECT_TRUE(MainMenuTutorials::IsSkillTutorialDone());
    EXPECT_FALSE(Find<MainMenuTutorials>()->IsTutorialActive());
}

TEST_F(MenuTutorialsTest, TheSkillsPageHelpClosesWithTheHeroMenu) {
    Scenes::Load(SceneNames::MainMenu);
    Drive("tap heroButton\ntap skillsTab\ntap skillHelp\nuntil \"Use the filters to narrow the list.\"");
    Drive("tap close\nuntil gone \"Use the filters to narrow the list.\"\ntap skillHelp");
    Find<CharacterUI>()->OpenClick(false);
    Drive("wait 1");
    EXPECT_FALSE(Sees("\"Use the filters to narrow the list.\""));
}

class FirstBattleTutorialTest : public MenuTutorialsTest {
protected:
    void SetUp() override { LogInWithAllManagers(Adventurer("")); }
};

TEST_F(FirstBattleTutorialTest, TheFirstStagesBattleButtonIsPointedAtFromTheLeft) {
    OpenFirstRegion();
    const std::optional<Rect> pointed = Find<PointerFinger>()->GetTarget();
    ASSERT_TRUE(pointed);
    EXPECT_EQ(pointed->Centre().X, ui::Locate("battle1").value().Centre().X);
    EXPECT_LT(ui::Locate("hand").value().Centre().X, pointed->Centre().X);

    const Vec2 before = ui::Locate("battle1").value().Centre();
    Drive(fmt::format("drag battle1 {},{}\nwait 1", before.X, before.Y - 300));
    EXPECT_EQ(ui::Locate("battle1").value().Centre().Y, before.Y) << "the stages stay where they are";
}

TEST_F(MenuTutorialsTest, TheSpotlightGivesWayToAPopup) {
    Unlock(MainMenuTutorials::AmbushHexSkillId);
    OpenFirstRegion();
    Drive("follow 1\nwait 0.5");
    Find<ModularPopupUI>()->Show("News", "Something has come up.", "OK", "Cancel");
    Drive("tap confirm\nwait 0.5");
    EXPECT_TRUE(Find<PointerFinger>()->GetTarget());
}

TEST_F(MenuTutorialsTest, APlayerWithManySkillsIsNotTaught) {
    Unlock(MainMenuTutorials::AmbushHexSkillId);
    Unlock(1);
    OpenFirstRegion();
    EXPECT_TRUE(Sees("battle2"));
}

TEST_F(MenuTutorialsTest, TheEquipmentTutorialEndsWhenThereIsNoItem) {
    const WearableItem& sword = *Content::Catalog<WearableCatalog>().Find(1301);
    Find<Inventory>()->AddItem(sword);
    OpenFirstRegion();
    Drive("until \"your first item\"");
    Find<Inventory>()->RemoveItem(sword);
    Drive("follow 3\nwait 0.5\ntap back\nuntil battle2");
    EXPECT_FALSE(Find<CharacterUI>()->BlockCloseCharacterUI);
}

} // namespace
