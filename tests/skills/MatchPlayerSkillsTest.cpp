/*
 * Plays the part of the player's input on MatchPlayerSkills: pick a skill, tap a target, inspect,
 * move, and see which skill stays selected. The fixture puts a permissive skill bar into the
 * scene, so a refusal comes from range, AP, cooldown, turn or a running action and not from the
 * bar. A cast clears the selection at once and may restore it a moment later, so the tests have to
 * wait before they look again. Events are recorded as text, which lets their order be compared.
 */
#include "skills/casting/MatchPlayerSkills.h"
#include "engine/platform/Prefs.h"
#include "skills/SkillTest.h"
#include "skills/casting/ISkillBar.h"

namespace {

/// A skill bar on which every skill is always available.
struct OpenSkillBar : Component, ISkillBar {
    // The empty overrides keep the bar free of state, so nothing that happens in the match can
    // lock a skill.
    void TrackPlayer(IEntity&) override {}
    void UnTrackPlayer(IEntity*) override {}
    void RefreshItemsState() override {}
    void SetSkillItemsInspectable(bool) override {}
    // A click goes straight to target mode without any check of its own.
    void SkillItemClick(const ScriptableSkill& skill) override { Find<MatchPlayerSkills>()->ActivateTargetMode(skill); }
    bool IsCompanionUsed(const ScriptableSkill&) const override { return false; }
};

class MatchPlayerSkillsTest : public SkillTest {
protected:
    void SetUp() override {
        // The bar is added while the scene is built, so it is there when the match begins. Casting
        // can be looked up only afterwards.
        BeginMatch([](SceneBuilder& scene) { scene.Add<OpenSkillBar>(); });
        Casting = Find<MatchPlayerSkills>();
    }

    /// Casts a skill of 30 AP at the foe, and tells whether it is selected again afterwards.
    bool IsSelectedAgain(
        int ap, int cooldown, const std::function<void()>& meanwhile = [] {}) {
        // The AP before the cast decide the outcome: after the price of 30, the rest must cover
        // another 30.
        Hero->SetAP(ap);
        Casting->ActivateTargetMode(MakeSkill("StatusSkill", fmt::format(R"("APCost": 30, "Cooldown": {})", cooldown)));
        Casting->OnTargetTapped(Foe->Object());
        EXPECT_EQ(Hero->GetCurrentAP(), ap - 30);
        // The selection is gone right after the tap, whatever happens next. The gap until it
        // returns is where the callback can interfere.
        EXPECT_EQ(Casting->GetSelectedSkill(), nullptr);
        meanwhile();
        // Selecting again is delayed, so checking without this wait would report false every time.
        WaitSeconds(1);
        // Target mode and a selected skill must agree here, in both outcomes.
        EXPECT_EQ(Casting->IsTargetMode, Casting->GetSelectedSkill() != nullptr);
        return Casting->IsTargetMode;
    }

    Ref<MatchPlayerSkills> Casting;
};

// The skill is activated once and never again, so the final successful tap proves that the three
// refused ones kept it selected. They fail for one reason each: a target out of range, 29 AP
// against a price of 30, and a status tick in progress.
TEST_F(MatchPlayerSkillsTest, ATapThatCannotCastKeepsTheSelection) {
    const ScriptableSkill& skill = MakeSkill("DamageSkill", R"("Damage": 20, "APCost": 30, "Range": 1)");
    const auto tap = [&](IEntity& target) { return ChangesOf([&] { Casting->OnTargetTapped(target.Object()); }); };
    Casting->ActivateTargetMode(skill);

    EXPECT_EQ(tap(*Far), "");
    Hero->SetAP(29);
    EXPECT_EQ(tap(*Foe), "");
    Hero->SetAP(30);
    {
        // The hold lasts to the end of this block; the tap after it works because the hold is
        // released there.
        const ActionHold tick(Match(), SyncedAction::StatusTick);
        EXPECT_EQ(tap(*Foe), "");
    }
    EXPECT_EQ(tap(*Foe), "foe.HP-20 hero.AP-30");
}

TEST_F(MatchPlayerSkillsTest, ASkillIsSelectedAgainOnlyWhenItCanBeCastAgain) {
    // 60 - 30 leaves exactly the 30 needed, while 59 leaves 29 and ends the selection.
    EXPECT_TRUE(IsSelectedAgain(60, 0));
    EXPECT_FALSE(IsSelectedAgain(59, 0));
    EXPECT_FALSE(IsSelectedAgain(60, 1));
    // The preference is set after the cast and still counts, so it is read when the skill would be
    // selected again.
    EXPECT_FALSE(IsSelectedAgain(60, 0, [] { Prefs::SetInt("disable_auto_target", 1); }));
    // Without this the stored preference would make the next check pass for the wrong reason.
    Prefs::Delete("disable_auto_target");
    // Must stay last, as it ends the hero's turn and no further cast could follow.
    EXPECT_FALSE(IsSelectedAgain(60, 0, [] { Match().SetNextTurn(); }));
}

TEST_F(MatchPlayerSkillsTest, TrackingMovesBetweenThePlayersFightersOnly) {
    Tracked listener;
    std::string updates;
    // Each update becomes one sign, plus for tracked and minus for untracked, so the whole
    // sequence can be compared.
    Casting->OnPlayerTrackingUpdated.Subscribe(&listener, [&](bool tracked) { updates += tracked ? "+" : "-"; });
    IEntity& second = PlaceHero("7,0");
    PassUntilTurnOf(second);
    EXPECT_EQ(Casting->GetTrackedPlayer(), &second);
    // The old fighter is let go before the new one is tracked, and that happens exactly once.
    EXPECT_TRUE(updates.ends_with("-+")) << updates;
    EXPECT_EQ(std::ranges::count(updates, '-'), 1) << updates;

    // The foe's turn must not take over the tracking: updates still arrive, but none of them lets
    // the second hero go.
    updates.clear();
    Match().SetNextTurn();
    ASSERT_TRUE(StepUntil([&] { return Match().IsTurnOf(Foe->GetId()); }));
    EXPECT_EQ(Casting->GetTrackedPlayer(), &second);
    EXPECT_FALSE(updates.empty());
    EXPECT_EQ(updates.find('-'), std::string::npos) << updates;
}

TEST_F(MatchPlayerSkillsTest, AnInspectedSkillIsShownButNeverCast) {
    const ScriptableSkill& punch = MakeSkill("DamageSkill", R"("Damage": 20, "Range": 1)");
    Tracked listener;
    std::vector<std::string> events;
    Casting->OnInspectModeActivated.Subscribe(&listener, [&](const ScriptableSkill& skill) {
        events.push_back(fmt::format("inspect {}", skill.ID == punch.ID));
    });
    // Notes whether the inspected skill is still known while the event runs. It is, and it is
    // cleared only afterwards, so listeners can still ask which one was shown.
    Casting->OnMoveModeActivated.Subscribe(
        &listener, [&](bool) { events.push_back(fmt::format("move {}", Casting->GetInspectedSkill() == &punch)); });

    Casting->ActivateTargetMode(punch);
    Casting->ActivateInspectMode(punch);
    // Target mode stays on during an inspection although no skill is selected, so the flag alone
    // does not mean that a tap will cast.
    EXPECT_TRUE(Casting->IsTargetMode);
    EXPECT_EQ(Casting->GetSelectedSkill(), nullptr);
    EXPECT_EQ(Casting->GetInspectedSkill(), &punch);
    EXPECT_EQ(ChangesOf([&] { Casting->OnTargetTapped(Foe->Object()); }), "");

    // Selecting for a cast ends the inspection, just as inspecting ended the selection.
    Casting->ActivateTargetMode(punch);
    EXPECT_EQ(Casting->GetInspectedSkill(), nullptr);
    Casting->ActivateInspectMode(punch);
    Casting->ActivateMoveMode(false);
    EXPECT_FALSE(Casting->IsTargetMode);
    EXPECT_EQ(Casting->GetInspectedSkill(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"inspect true", "inspect true", "move true"}));
}

} // namespace
