/*
 * Plays through what can lie over a screen: the back key's list of open menus, popups, toasts,
 * fades, currency flights and small effects, along with music changes, kept settings and dates.
 * The fixture loads a scene with the overlays, the back-key handler, the settings and two bare
 * menus, and is itself the owner of the subscriptions and callbacks. Time moves through Step,
 * WaitSeconds and Drive, so the waits within a test add up and decide what is expected. Components
 * are looked up again after a reload.
 */
#include "app/scenes/SceneSets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/world/Camera.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/backkey/BackPressUIHandler.h"
#include "foundation/effects/CurrencyEffectUI.h"
#include "foundation/effects/DynamicButtonEffects.h"
#include "foundation/effects/EffectLifetime.h"
#include "foundation/effects/TextTypeWriter.h"
#include "foundation/effects/UIPressEffect.h"
#include "foundation/effects/WidgetMotion.h"
#include "foundation/input/DragManager.h"
#include "foundation/input/LongTapDetector.h"
#include "foundation/popups/ConfirmationUI.h"
#include "foundation/popups/DialogUI.h"
#include "foundation/popups/ModularPopupUI.h"
#include "foundation/popups/NotificationUI.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/settings/GamePreferences.h"
#include "foundation/settings/SettingsUI.h"
#include "foundation/time/DateTimeUtility.h"
#include "foundation/time/GlobalTime.h"
#include "foundation/transitions/UITransition.h"
#include "support/GameTest.h"
#include "support/Pictures.h"

#include <QColor>
#include <QQuickItem>

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

/// A menu that only opens and closes.
class BareMenu : public BackPressMono {
public:
    // Changes only through Open, so a test can read from it whether the back key really ran the
    // action.
    bool IsOpen = false;
    // While set, the back key is turned down and the menu keeps its place on top.
    bool Refuses = false;
    bool HasAction = true;

    // Stores the new state before raising the event, so a listener that reads IsOpen sees the same
    // value it is passed. Opening and closing share this one event.
    void Open(bool open) { OnOpened.Raise(IsOpen = open, *this); }

    // This number shows up in the back-key log lines. Both bare menus return it, so the log cannot
    // tell them apart and the tests also look at IsOpen.
    int GetId() const override { return 77; }
    bool IsBackPressAllowed() const override { return !Refuses; }

    // An empty function says there is nothing to run. The other one captures this menu, so it must
    // not be called once the menu is gone.
    std::function<void()> GetBackPressAction() override {
        if (!HasAction)
            return {};
        return [this] { Open(false); };
    }
};

// Other parts write to the same log, so only the handler's lines are kept, in their original
// order.
std::vector<std::string> BackKeyLines(const Log::Recorder& log) {
    std::vector<std::string> lines = log.Lines();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[BackPressUIHandler]"); });
    return lines;
}

class OverlaysTest : public ScreenTest, public Tracked {
protected:
    OverlaysTest() { Load(); }

    // Also called from within tests, after a restart or during a fade, to put a fresh scene in
    // place of the running one.
    void Load() {
        LoadScene([](SceneBuilder& scene) {
            AddOverlays(scene);
            scene.Add<BackPressUIHandler>();
            scene.Add<SettingsUI>();
            scene.Add<BareMenu>();
            scene.Add<BareMenu>();
        });
    }
};

TEST_F(OverlaysTest, TheBackKeyClosesTheNewestOpenMenuAndThenOffersToQuit) {
    const Log::Recorder log;
    const auto menus = FindAll<BareMenu>();
    menus[0]->Open(true);
    menus[1]->Open(true);
    Find<SettingsUI>()->Open(true);
    // The list now holds the first menu, this closed one and the settings on top. Closing in the
    // middle removes nothing, which is why four presses are needed before the question to quit
    // appears.
    menus[1]->Open(false);

    // While the processing panel is up, the press is swallowed: the settings stay open, and no
    // line for it appears in the log checked below.
    Find<ProcessPanelUI>()->Show();
    Drive("until \"Processing...\"\n back");
    Find<ProcessPanelUI>()->Hide();
    EXPECT_TRUE(Sees("advanced"));
    Drive("back");
    EXPECT_FALSE(Sees("advanced"));
    // The menu that closed beneath the settings kept its place, and takes this press.
    Drive("back");
    EXPECT_TRUE(menus[0]->IsOpen);
    Drive("back");
    EXPECT_FALSE(menus[0]->IsOpen);
    // 10 is the settings; the first 77 is the menu that was already closed, and the second is the
    // one that this press really closed.
    EXPECT_THAT(BackKeyLines(log), ElementsAre("[BackPressUIHandler] Dequeue (10)", "[BackPressUIHandler] Dequeue (77)",
                                               "[BackPressUIHandler] Dequeue (77)"));
    // With the list empty, the key brings up the question to quit instead.
    Drive("back\n tap quitGame");
    EXPECT_TRUE(Engine::Current().HasQuit());
}

TEST_F(OverlaysTest, ARefusingMenuStaysOnTopAndAMenuWithoutAnActionIsOnlyTakenOff) {
    const Log::Recorder log;
    const auto menus = FindAll<BareMenu>();
    menus[0]->Open(true);
    menus[1]->Open(true);
    // A refusal does not pass the press on to the menu beneath: both presses are logged as not
    // allowed, and the second menu remains open.
    menus[1]->Refuses = true;
    Drive("back\n back");
    EXPECT_TRUE(menus[1]->IsOpen);
    menus[1]->Refuses = false;
    // Without an action the menu leaves the list but stays open, so the press after this one
    // reaches the first menu.
    menus[1]->HasAction = false;
    Drive("back");
    EXPECT_TRUE(menus[1]->IsOpen) << "it stays open for its own close";
    Drive("back");
    EXPECT_FALSE(menus[0]->IsOpen);
    EXPECT_THAT(BackKeyLines(log),
                ElementsAre("[BackPressUIHandler] Back press not allowed",
                            "[BackPressUIHandler] Back press not allowed", "[BackPressUIHandler] Dequeue (77)",
                            "[BackPressUIHandler] Dequeue (77)"));
}

TEST_F(OverlaysTest, TheBackKeyClosesTheMenuUnderAQuestionAndTheQuestionGoesWithItUnanswered) {
    // Handed to both kinds of question; running it at all fails the test.
    const Callback<> agree{this, [] { ADD_FAILURE() << "the back key is no yes"; }};
    const std::function<void()> questions[] = {
        [&] { Find<ModularPopupUI>()->Show("Title", "Sure?", "Yes", "No", agree); },
        [&] { Find<ConfirmationUI>()->Open("Title", "Sure?", agree); },
    };
    // A single press has to remove both the settings and the question above them, without calling
    // the answer.
    for (const auto& ask : questions) {
        Find<SettingsUI>()->Open(true);
        ask();
        Drive("until cancel\n back\n until gone advanced\n until gone cancel");
    }
    // Over no menu, a question stays for its own buttons, and the key asks whether to quit.
    questions[0]();
    Drive("until cancel\n back\n until quitGame");
    EXPECT_TRUE(Find<ModularPopupUI>()->IsShown());
}

TEST_F(OverlaysTest, TheBackKeyClosesTheSettingsWithTheirSwitchesAndLeavesTheQuestionToQuitOpen) {
    Find<SettingsUI>()->Open(true);
    // The switches open from the settings, and one press takes both away.
    Drive("tap advanced\nuntil disable_tile_effects\nback\nuntil gone advanced\nuntil gone disable_tile_effects");
    // The first press raises the question, the second must not close it. The extra second leaves
    // time for a wrong closing to show.
    Drive("back\nuntil quitGame\nback\nwait 1");
    EXPECT_TRUE(Sees("quitGame")) << "only its own buttons answer the question";
    Drive("tap cancel\nuntil gone quitGame");
}

TEST_F(OverlaysTest, ASecondErrorToastReplacesTheTextAndGoesWhenTheFirstsTimeIsUp) {
    const Ref<TimedPopupUI> toasts = Find<TimedPopupUI>();
    toasts->LaunchError(2, "First");
    WaitSeconds(1.5f);
    // This comes 1.5 s into the first toast's 2 s. At 2.2 s nothing runs any more, although a full
    // 2 s for the second text would have lasted until 3.5 s.
    toasts->LaunchError(2, "Second");
    WaitSeconds(0.1f);
    EXPECT_TRUE(Sees("\"Second\""));
    EXPECT_FALSE(Sees("\"First\""));
    WaitSeconds(0.6f);
    EXPECT_FALSE(toasts->IsRunning());
}

TEST_F(OverlaysTest, AnErrorStandsBesideTheNewsButNewsClearsAnError) {
    const Ref<TimedPopupUI> toasts = Find<TimedPopupUI>();
    toasts->LaunchInfo("News");
    toasts->LaunchError(2, "Oops");
    WaitSeconds(0.3f);
    EXPECT_TRUE(Sees("\"News\""));
    EXPECT_TRUE(Sees("\"Oops\""));
    // News takes the error down with it, whereas the error launched above left the news standing.
    toasts->LaunchInfo("More");
    WaitSeconds(0.1f);
    EXPECT_FALSE(Sees("\"Oops\""));
    EXPECT_TRUE(Sees("\"More\""));
    // A tap ends the toast early, without waiting for its time.
    Drive("tap toast");
    EXPECT_FALSE(toasts->IsRunning());
}

// The first change is asked for at 0 s and the second at 0.5 s, and neither cancels the other. At
// 1.1 s the battle track plays and at 1.6 s the boss track replaces it.
TEST_F(OverlaysTest, EachTrackChangeWaitsItsOwnSecondAndTheLastToFinishPlaysOn) {
    const auto playing = [] { return Audio::Output().PlayingClip(AudioChannel::Music); };
    GameAudio::PlayMusic("music-battle");
    WaitSeconds(0.5f);
    GameAudio::PlayMusic("music-boss");
    EXPECT_EQ(playing(), "");
    WaitSeconds(0.6f);
    EXPECT_EQ(playing(), "music-battle");
    WaitSeconds(0.5f);
    EXPECT_EQ(playing(), "music-boss");
    GameAudio::PlayMusic("", false);
    EXPECT_EQ(playing(), "music-boss") << "a missing clip does nothing";
    // An existing clip silences the current track at once, unlike the missing one above, so right
    // after the call nothing plays.
    GameAudio::PlayMusic("music-battle", false);
    EXPECT_EQ(playing(), "");
}

TEST_F(OverlaysTest, SettingsAreKept) {
    Find<SettingsUI>()->Open(true);
    EXPECT_TRUE(Sees("\"1.0.0\"")) << "the application's version as it stands";
    // The status list is tapped once and ends up off; the tile effects are tapped twice and end up
    // on again, so both directions of a switch are stored.
    Drive("tap music\n tap advanced\n tap \"Status list\"\n tap \"Tile effects\"\n tap \"Tile effects\"\n tap close");
    // The scene is loaded anew after the restart, so the values below come from what was saved and
    // not from the old objects.
    Restart();
    Load();
    EXPECT_EQ(Audio::Output().Volume(AudioChannel::Music), 0);
    // The effects were not touched, which shows that the music switch changes its own channel
    // alone.
    EXPECT_EQ(Audio::Output().Volume(AudioChannel::Effects), 0.5f);
    EXPECT_FALSE(GamePreferences::IsStatusListEnabled());
    EXPECT_TRUE(GamePreferences::IsTileEffectsEnabled());
}

TEST_F(OverlaysTest, AFadeRefusesAnotherButItsHandlerMayStartTheNext) {
    const Ref<UITransition> transition = Find<UITransition>();
    std::vector<int> ids;
    // The next fade is launched from inside the report of the first, which works only if the
    // transition counts as free before it reports.
    transition->OnTransitionFinished.Subscribe(this, [&](int id) {
        ids.push_back(id);
        // Without this condition the end of fade 3 would launch yet another one, and so on without
        // end.
        if (id == 1)
            transition->LaunchFade(false, 3, FadeType::Hexagons);
    });
    Find<SettingsUI>()->Open(true);
    transition->LaunchFade(true, 1);
    // A refused fade does not queue up: 2 is missing from the ids at the end.
    EXPECT_FALSE(transition->LaunchFade(true, 2));
    EXPECT_FALSE(Sees("advanced"));
    Drive("until advanced");
    EXPECT_THAT(ids, ElementsAre(1, 3));
}

TEST_F(OverlaysTest, AMenuOpensAndClosesThroughTheGenericFadeIds) {
    const Ref<UITransition> transition = Find<UITransition>();
    std::vector<std::string> steps;
    transition->OnTransitionFinished.Subscribe(this, [&](int id) { steps.push_back(std::to_string(id)); });
    // Builds a callback that records its step and whether the fade was still running when it was
    // called, so that the order and the cover can be checked in one list.
    const auto note = [&](std::string step) {
        return Callback<>(this, [&, step] { steps.push_back(step + (transition->IsFading() ? " covered" : "")); });
    };
    ASSERT_TRUE(transition->FadeOpen(note("shown")));
    // Refused because the opening is still under way. Its callback is dropped, so "hidden covered"
    // appears just once in the list, from the later call.
    EXPECT_FALSE(transition->FadeClose(note("hidden")));
    Drive("wait 2");
    ASSERT_TRUE(transition->FadeClose(note("hidden"), note("closed")));
    Drive("wait 2");
    // An id is reported before the callback that belongs to it: 98 before "shown", 96 before
    // "hidden", 95 before "closed". The menu changes under cover, while "closed" comes after the
    // fade has ended.
    EXPECT_THAT(steps, ElementsAre("98", "shown covered", "99", "96", "hidden covered", "95", "closed"));
}

TEST_F(OverlaysTest, AScreenChangedInTheMiddleOfAFadeStartsUncoveredAndFreeToFade) {
    ASSERT_TRUE(Find<UITransition>()->LaunchFade(true, 1));
    // Short enough to be still inside the fade, which the next line makes sure of before the scene
    // is replaced.
    Drive("wait 0.05");
    ASSERT_TRUE(Sees("fadeCover"));
    Load();
    EXPECT_FALSE(Sees("fadeCover"));
    EXPECT_FALSE(Find<UITransition>()->IsRunning()) << "the back key works";
    EXPECT_TRUE(Find<UITransition>()->LaunchFade(true, 2));
}

TEST_F(OverlaysTest, APanelSlidesOrScalesOnceAtATimeAndEndsAtItsOwnPlaceAndSize) {
    ui::View view(std::filesystem::absolute("tests/foundation/Slots.qml"), ui::Layer::Screen);
    ui::Widget panel(view, "slot1");
    view.Show();
    Step();
    // The resting place, noted before any motion, to be compared exactly at the end.
    const float x = panel.Get("x").Float();
    const Ref<UITransition> transition = Find<UITransition>();
    std::vector<int> ids;
    transition->OnTransitionFinished.Subscribe(this, [&](int id) { ids.push_back(id); });

    // A plain fade has nothing to play on a panel, so its id is reported before Launch returns.
    EXPECT_TRUE(transition->Launch(panel, UITransitionType::Fade, 7));
    EXPECT_THAT(ids, ElementsAre(7));
    EXPECT_TRUE(transition->Launch(panel, UITransitionType::ScaleDown, 8));
    // Refused although it is another kind of motion, because 8 is still running. The same id is
    // used again below and may appear just once in the final list.
    EXPECT_FALSE(transition->Launch(panel, UITransitionType::RightToLeft, 9));
    Step(3);
    EXPECT_LT(panel.Get("scale").Float(), 1);
    EXPECT_TRUE(transition->IsRunning());
    Step(10);
    EXPECT_EQ(panel.Get("scale").Float(), 1);
    // A scale-up takes whole steps, so it shows a frame a little past full size before it settles.
    ui::Widget row(view, "slots");
    EXPECT_TRUE(transition->Launch(row, UITransitionType::ScaleUp, 10));
    float largest = 0;
    // The scale is read before each step, so the value set by Launch itself is included.
    for (int frame = 0; frame < 12; ++frame, Step())
        largest = std::max(largest, row.Get("scale").Float());
    EXPECT_NEAR(largest, 1.04f, 0.001f);
    EXPECT_EQ(row.Get("scale").Float(), 1);
    EXPECT_TRUE(transition->Launch(panel, UITransitionType::RightToLeft, 9));
    // Its middle starts 300 px past the right edge, and takes at most a frame's step at once.
    const float startMiddle = Camera::ScreenSize().X + 300;
    // The tolerance is one frame's travel, 2000 / 60 or about 33.3 px, plus one pixel.
    EXPECT_NEAR(panel.Get("x").Float() + panel.Get("width").Float() / 2, startMiddle, 2000.0f / 60 + 1);
    Step();
    EXPECT_GT(panel.Get("x").Float(), x);
    WaitSeconds(1.5f);
    EXPECT_EQ(panel.Get("x").Float(), x);
    EXPECT_THAT(ids, ElementsAre(7, 8, 10, 9));
    EXPECT_FALSE(transition->IsRunning());
}

TEST_F(OverlaysTest, APanelHiddenOrTakenAwayMidwayStopsWhereItStandsAndReports) {
    // Hidden after its fourth step, itself or with the sprite it sits in.
    struct Case {
        UITransitionType Type;
        std::string Hidden;
        std::string Property;
    };
    for (const Case& c :
         {Case{UITransitionType::ScaleDown, "haloBurst", "scale"}, Case{UITransitionType::ScaleUp, "halo", "scale"},
          Case{UITransitionType::RightToLeft, "haloBurst", "x"}, Case{UITransitionType::RightToLeft, "halo", "x"}}) {
        SCOPED_TRACE(c.Hidden + " " + c.Property);
        ui::View view(std::filesystem::absolute("tests/foundation/Burst.qml"), ui::Layer::Screen);
        ui::Widget panel(view, "haloBurst");
        ui::Widget hidden(view, c.Hidden);
        view.Show();
        Step();
        // The value at rest, needed below to prove that the motion was really caught midway.
        const float settled = panel.Get(c.Property).Float();
        std::vector<int> ids;
        Find<UITransition>()->OnTransitionFinished.Subscribe(this, [&](int id) { ids.push_back(id); });
        ASSERT_TRUE(Find<UITransition>()->Launch(panel, c.Type, 3));
        Step(3);
        hidden.SetVisible(false);
        const float stopped = panel.Get(c.Property).Float();
        // Long enough for a motion that went on to move the panel visibly away from where it
        // stopped.
        Step(30);
        EXPECT_THAT(ids, ElementsAre(3));
        EXPECT_EQ(panel.Get(c.Property).Float(), stopped);
        EXPECT_NE(stopped, settled);
        // The ids belong to this round of the loop and are captured by reference, so the handler
        // has to go before they do.
        Find<UITransition>()->OnTransitionFinished.Unsubscribe(this);
    }
    // One that is gone reports as well.
    std::vector<int> ids;
    Find<UITransition>()->OnTransitionFinished.Subscribe(this, [&](int id) { ids.push_back(id); });
    {
        // The inner scope destroys the view while its panel is still scaling. The steps after it
        // let the transition notice that, report 4 and become free again.
        ui::View view(std::filesystem::absolute("tests/foundation/Slots.qml"), ui::Layer::Screen);
        ui::Widget panel(view, "slot1");
        view.Show();
        Step();
        Find<UITransition>()->Launch(panel, UITransitionType::ScaleUp, 4);
        Step(2);
    }
    Step(2);
    EXPECT_THAT(ids, ElementsAre(4));
    EXPECT_FALSE(Find<UITransition>()->IsRunning());
}

TEST_F(OverlaysTest, PopupsAnswerOnceAndBannersTakeTurns) {
    int answers = 0;
    // This answer would add 1 and the next one adds 10. A total of 10 shows that "No" ran nothing
    // and that the first answer was not kept for the second popup.
    Find<ModularPopupUI>()->Show("Title", "Sure?", "Yes", "No", {this, [&] { ++answers; }});
    Drive("tap \"No\"");
    Find<ModularPopupUI>()->Show("Title", "Sure?", "Yes", "No", {this, [&] { answers += 10; }});
    Drive("tap \"Yes\"");
    EXPECT_EQ(answers, 10);

    const Log::Recorder log;
    Find<TimedPopupUI>()->LaunchError("Locked!");
    // Both banners are requested together, but the second waits for the first to end. The toast
    // has its own place and appears regardless of them.
    Find<NotificationUI>()->Show("First", 1);
    Find<NotificationUI>()->Show("Second", 1.5f);
    Drive("until \"Locked!\"\n until \"First\"");
    EXPECT_FALSE(Sees("\"Second\""));
    Drive("until \"Second\"\n until gone \"Second\"\n until gone toast");
    // Each banner logs its own duration. Other lines may lie between them, so the log only has to
    // contain these two.
    EXPECT_THAT(log.Lines(), IsSupersetOf({"Wait:1", "Wait:1.5"}));
}

TEST_F(OverlaysTest, ADialogGoesOnOnlyOnceItsLatestTextIsTyped) {
    const Ref<DialogUI> dialog = Find<DialogUI>();
    int closed = 0;
    dialog->LaunchDialog("Short");
    // Replaces the short text at once. With 200 letters and at most one a frame, the typing is far
    // from done after 30 frames, so the click below is ignored.
    dialog->LaunchDialog(std::string(200, 'a'), {this, [&] { ++closed; }});
    Step(30);
    dialog->ContinueClick();
    EXPECT_EQ(closed, 0);
    // Skipping completes the text, and only then does the continue button close the dialog and
    // call back, once.
    Drive("tap dialogSkip\n tap dialogContinue");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(OverlaysTest, TypingTakesACharacterOrAWholeTagAFrame) {
    ui::View view("foundation/popups/DialogUI.qml", ui::Layer::Guide);
    // The dialog component serves as the host that runs the typing, while the text goes to the
    // separate view made above.
    TextTypeWriter typing(*Find<DialogUI>(), view, "dialogText");
    view.Show();
    typing.TypeWrite("a<b>b</b><lt>");
    std::vector<int> shown;
    for (int frame = 0; frame < 6; ++frame) {
        // Read before the step, so the first value is what TypeWrite showed at once. A tag takes a
        // frame but adds no visible character, which is why 1 and 2 each appear twice.
        shown.push_back(typing.Get("visibleCharacters").Int());
        Step();
    }
    // The plain letter, the opening tag, the bold letter, the closing tag, the escaped bracket, and then all.
    EXPECT_THAT(shown, ElementsAre(1, 1, 2, 2, 3, -1));
    EXPECT_FALSE(typing.Running());
}

TEST_F(OverlaysTest, CurrencyWaitsAMomentThenSpringsToItsOwnCounterAndFliesNowhereWithoutOne) {
    std::map<CurrencyType, int> arrived;
    const Ref<CurrencyEffectUI> effect = Find<CurrencyEffectUI>();
    effect->OnCurrencyReached.Subscribe(this, [&](CurrencyType type) { ++arrived[type]; });
    // No counter is on screen yet, so nothing flies and nothing is reported, even after 6 s.
    effect->Launch({600, 300}, CurrencyType::Soft, 2550);
    WaitSeconds(6);
    EXPECT_FALSE(Sees("flyingIcon"));
    EXPECT_TRUE(arrived.empty()) << "no counter, no flight";

    ui::View counters(std::filesystem::absolute("tests/foundation/Counters.qml"), ui::Layer::Screen);
    counters.Show();
    Step();
    effect->Launch({600, 300}, CurrencyType::Soft, 2550);
    WaitSeconds(0.15f);
    EXPECT_FALSE(Sees("flyingIcon")) << "the first icon comes after 0.2 s";
    WaitSeconds(0.1f);
    EXPECT_TRUE(Sees("flyingIcon"));
    const QQuickItem* glow = FindItem(GetDriver().Display().Canvas(), "flyingGlow");
    // The glow is read through this pointer on the next line, so the test stops if it was not
    // found.
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->property("color").value<QColor>().name(), "#ffeb04") << "gold glows yellow";
    effect->Launch({600, 300}, CurrencyType::Hard, 5);
    effect->Launch({600, 300}, CurrencyType::PvPToken, 5);
    // Sent after the last has appeared and a pause, they settle into the counter over seconds.
    WaitSeconds(1.5f);
    EXPECT_TRUE(arrived.empty());
    WaitSeconds(5);
    // 2550 of the soft currency sends 25 icons, and 5 of the hard one sends 10, so the count of
    // icons is not the amount. The tokens have no entry, for want of a counter.
    EXPECT_EQ(arrived, (std::map<CurrencyType, int>{{CurrencyType::Soft, 25}, {CurrencyType::Hard, 10}}));
    EXPECT_FALSE(Sees("flyingIcon"));
}

/// A claim-only entry that shows when told to.
class ClaimEntry : public DynamicButton {
public:
    ClaimEntry() : DynamicButton("foundation/effects/MenuKnob.qml", ui::Layer::Hud) {}

    void Claimable(bool claimable) { SetShown(claimable); }
};

TEST_F(OverlaysTest, TheMenuKnobIsLitWhileAnyClaimOnlyEntryShowsAndLetsGoOfThemWhenDestroyed) {
    // Replaces the fixture's scene with one entry added before the knob and one after it, so that
    // the knob must find both whatever the order.
    LoadScene([](SceneBuilder& scene) {
        scene.Add<ClaimEntry>();
        scene.Add<DynamicButtonEffects>(ui::Layer::Hud);
        scene.Add<ClaimEntry>();
    });
    const auto entries = FindAll<ClaimEntry>();
    const Ref<DynamicButtonEffects> knob = Find<DynamicButtonEffects>();
    entries[1]->Claimable(true);
    Step();
    EXPECT_TRUE(knob->IsLit()) << "an entry shown before the knob's first frame";

    // The first entry appears before the second goes, so one of them shows throughout and the
    // light may not go out until both are hidden.
    entries[0]->Claimable(true);
    entries[1]->Claimable(false);
    EXPECT_TRUE(knob->IsLit());
    entries[0]->Claimable(false);
    EXPECT_FALSE(knob->IsLit());

    // The entries outlive the knob. A subscription left on them would call into a destroyed object
    // at their next refresh.
    knob->Object().Destroy();
    Step();
    EXPECT_FALSE(entries[0]->OnRefreshed.HasSubscribers());
    EXPECT_FALSE(entries[1]->OnRefreshed.HasSubscribers());
}

TEST_F(OverlaysTest, ATimedObjectGoesOffAfterItsSecondsAndAnInterruptedCountStartsAfresh) {
    SceneObject& timed = Instantiate("Timed", [](SceneObject& object) { object.Add<DisableAfterSeconds>(2); });
    WaitSeconds(1.5f);
    EXPECT_TRUE(timed.IsActive());
    // Switching off at 1.5 s of 2 drops the count. Had it merely paused, the object would have
    // gone 0.5 s after its return; instead it is still there at 1.5 s and gone by 2.1 s.
    timed.SetActive(false);
    EXPECT_FALSE(timed.Get<DisableAfterSeconds>()->IsCounting());
    timed.SetActive(true);
    WaitSeconds(1.5f);
    EXPECT_TRUE(timed.IsActive()) << "the count began again when it came back";
    WaitSeconds(0.6f);
    EXPECT_FALSE(timed.IsActive());
}

TEST_F(OverlaysTest, EachPressLeavesARippleThatGoesByItself) {
    Drive("tap 100,100\ntap 300,200");
    EXPECT_EQ(FindAll<PressRipple>().size(), 2u) << "a second press does not cut the first ripple short";
    // A touch might also arrive as a mouse press, so the count has to rise by exactly one.
    Drive("touch 1 down 500,300\ntouch 1 up 500,300");
    EXPECT_EQ(FindAll<PressRipple>().size(), 3u) << "a finger on a touch screen leaves one, and only one";
    Drive("touch 1 down 500,300\ntouch 2 down 700,300\ntouch 2 up 700,300\ntouch 1 up 500,300");
    EXPECT_EQ(FindAll<PressRipple>().size(), 4u) << "a second finger that joins the first leaves none";
    // Waits for the life of the latest ripple plus a margin, by which time the earlier ones have
    // ended too.
    WaitSeconds(UIPressEffect::CopySeconds + 0.2f);
    EXPECT_TRUE(FindAll<PressRipple>().empty());
}

TEST_F(OverlaysTest, WhileAnAnswerIsAwaitedTheWheelTurnsADotAFrameAndTheHexagonsDrift) {
    ProcessPanelUI& panel = *Find<ProcessPanelUI>();
    const Ref<RotateUI> spinner = Find<RotateUI>();
    const Ref<TextureOffsetScroller> pattern = Find<TextureOffsetScroller>();
    Step();
    EXPECT_EQ(spinner->Angle(), 0) << "still while hidden";

    panel.Show();
    // Nine frames take the angle once past the full turn: the eighth gives 360, which is 0, and
    // the ninth 45.
    for (int frame = 1; frame <= 9; ++frame) {
        Step();
        EXPECT_EQ(spinner->Angle(), std::fmod(45.0f * frame, 360.0f)) << "frame " << frame;
    }
    WaitSeconds(0.5f);
    // Half a second is 30 frames, which makes 39 steps or 1755 degrees, and so an angle of 315.
    EXPECT_EQ(spinner->Angle(), std::fmod(45.0f * (9 + 30), 360.0f)) << "a step a frame, whatever the time";
    // Its offset is the time since the start along its direction, at half a width a second.
    const Vec2 offset = pattern->Offset();
    EXPECT_NEAR(offset.X / offset.Y, -2, 1e-3f);
    // The offset is measured against the whole time since the start and not since the panel was
    // shown. The length of the direction is about 0.224, so it grows by about 0.112 a second.
    EXPECT_NEAR(std::hypot(offset.X, offset.Y), 0.5 * std::hypot(0.2, 0.1) * Time::Now(), 1e-3);

    panel.Hide();
    const float stopped = spinner->Angle();
    Step();
    EXPECT_EQ(spinner->Angle(), stopped);
}

TEST_F(OverlaysTest, TheContinueButtonDimsAfterASecondAndThenChangesEveryThreeUntilTheDialogCloses) {
    DialogUI& dialog = *Find<DialogUI>();
    dialog.LaunchDialog("Go on.");
    // Looks the effect up anew each time instead of holding it, since it is gone once the dialog
    // closes.
    const auto pulse = [] { return Find<ColorDissolveEffectUI>(); };
    // The waits add up to 0.9, 1.1, 3.8, 4.2 and 7.2 s, just before or after the changes at 1, 4
    // and 7 s.
    const std::pair<float, bool> steps[] = {{0.9f, false}, {0.2f, true}, {2.7f, true}, {0.4f, false}, {3, true}};
    for (const auto& [seconds, fadedOut] : steps) {
        WaitSeconds(seconds);
        EXPECT_EQ(pulse()->IsFadedOut(), fadedOut) << "at " << Time::Now();
    }
    Drive("tap dialogContinue");
    Step();
    EXPECT_EQ(FindAll<ColorDissolveEffectUI>().size(), 0u);
}

TEST_F(OverlaysTest, ABurstTakesItsSpritesColourWithItsOwnAlphaEachTimeItIsSwitchedOn) {
    ui::View view(std::filesystem::absolute("tests/foundation/Burst.qml"), ui::Layer::Screen);
    ui::Widget halo(view, "halo");
    SceneObject& object =
        Instantiate("Burst", [&](SceneObject& burst) { burst.Add<OnEnableCopyImageColor>(view, "burst", "halo"); });
    const auto& copier = *object.Get<OnEnableCopyImageColor>();
    EXPECT_EQ(copier.ParticleColour(), "#80c966ff");

    // The colour is a copy taken at the moment of switching on, so the new tint shows only after
    // the object has been off and on again. The leading 80, the burst's own alpha, stays as it is.
    halo.Set("tint", "#07f16b");
    EXPECT_EQ(copier.ParticleColour(), "#80c966ff") << "only when switched on";
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(copier.ParticleColour(), "#8007f16b");
}

TEST_F(OverlaysTest, ABurstWithoutASpriteNamedTakesTheColourOfTheNearestSpriteItSitsIn) {
    ui::View view(std::filesystem::absolute("tests/foundation/Burst.qml"), ui::Layer::Screen);
    struct Case {
        std::string Burst;
        std::string Expected;
    };
    // The burst from the test above is given no sprite's name here and comes out white, still at
    // its own alpha.
    for (const Case& c :
         {Case{"innerBurst", "#80ffd24a"}, Case{"haloBurst", "#80c966ff"}, Case{"burst", "#80ffffff"}}) {
        SCOPED_TRACE(c.Burst);
        SceneObject& object =
            Instantiate("Burst", [&](SceneObject& burst) { burst.Add<OnEnableCopyImageColor>(view, c.Burst); });
        EXPECT_EQ(object.Get<OnEnableCopyImageColor>()->ParticleColour(), c.Expected);
    }
}

TEST_F(OverlaysTest, SlotsSwapByDraggingAndTellALongPressFromATap) {
    ui::View view(std::filesystem::absolute("tests/foundation/Slots.qml"), ui::Layer::Screen);
    // Three slots, with 7 put in the first, 9 in the last and the middle one left empty.
    DragManager dragSlots(view, "slots", 3);
    LongTapDetector first(view, "slot0");
    std::vector<bool> releases;
    first.OnUp.Subscribe(this, [&](bool wasLong) { releases.push_back(wasLong); });
    dragSlots.Populate(0, 7);
    dragSlots.Populate(2, 9);
    view.Show();
    Drive("tap slot0\n hold slot0");
    // The flag tells how long the press was: false for the tap, true for the hold.
    EXPECT_THAT(releases, ElementsAre(false, true));

    view.Hide();
    view.Show();
    // The first drag swaps 7 and 9. The second starts from the empty slot and must change nothing,
    // or the 9 would move to the middle.
    Drive("drag slot0 slot2\n drag slot1 slot0");
    EXPECT_THAT(dragSlots.Slots(), ElementsAre(9, std::nullopt, 7));
}

TEST_F(OverlaysTest, AMissingWidgetOrSpriteIsAnError) {
    ui::View view("foundation/popups/Banner.qml", ui::Layer::Popup);
    const ui::Label missing(view, "missing");
    view.Set("ramp", "plaid");
    view.Show();
    Step();
    // Neither mistake stops the view from being made and shown. Both are logged, the widget first
    // because it is looked up before the ramp is drawn.
    EXPECT_THAT(Log::TakeErrors(),
                ElementsAre(testing::HasSubstr("no widget \"missing\""), testing::HasSubstr("plaid")));
}

using DatesTest = GameTest;

TEST_F(DatesTest, ResetsAreCountedInUtc) {
    const sys_days sunday = January / 10 / 2027;
    // The daily text runs one second behind the weekly one: at noon on Sunday it says 11h 59m 59s
    // against 12h. Leading units that are zero are left out, and exactly at Monday's start the
    // weekly count is a full seven days, not zero.
    const std::tuple<UtcTime, std::string, std::string> cases[] = {
        {sunday + 12h, "11h 59m 59s", "12h 0m 0s"},
        {sunday + 24h - 1s, "0m 0s", "0m 1s"},
        {sunday + 24h, "23h 59m 59s", "7d 0m 0s"},
    };
    for (const auto& [now, daily, weekly] : cases) {
        Time::Reset(now);
        EXPECT_EQ(DateTimeUtility::GetTimeToMidnightString(), daily);
        EXPECT_EQ(DateTimeUtility::GetTimeToStartOfMondayString(), weekly);
    }
}

TEST_F(DatesTest, ADayHasPassedAfterTwentyFourHoursAndHoursCountInFractions) {
    const UtcTime now = Time::UtcNow();
    EXPECT_FALSE(DateTimeUtility::IsDayPassed(now - 24h + 1s));
    // The limit itself counts: exactly 24 hours is a day passed, one second less is not.
    EXPECT_TRUE(DateTimeUtility::IsDayPassed(now - 24h));
    EXPECT_DOUBLE_EQ(DateTimeUtility::GetHoursPassed(now - 90min), 1.5);
    // A moment still to come gives a negative number instead of zero.
    EXPECT_DOUBLE_EQ(DateTimeUtility::GetHoursPassed(now + 30min), -0.5);
}

TEST_F(DatesTest, AStoredDateComesBackAndADamagedOneIsAbsent) {
    DateTimeUtility::SaveDateTimePrefs("date", Time::UtcNow() - 25h);
    // The exact comparison holds because the test's clock stands still between the two readings.
    EXPECT_EQ(DateTimeUtility::LoadDateTimePrefs("date", true), Time::UtcNow() - 25h);
    Prefs::SetString("date", "yesterday");
    EXPECT_FALSE(DateTimeUtility::IsDateTimeSaved("date"));
    // With false as the second argument, a date that cannot be read is replaced by one a day ahead
    // of now.
    EXPECT_EQ(DateTimeUtility::LoadDateTimePrefs("date", false), Time::UtcNow() + 24h);
}

TEST_F(DatesTest, TheServersDateIsReadWithOrWithoutSecondsAndTheDevicesOtherwise) {
    const sys_days day = March / 1 / 2024;
    // A space in place of the T, a day that February does not have and an empty answer all fall
    // back to the device's time, which is the same at each reading because the clock is not moved.
    const std::pair<std::string, UtcTime> cases[] = {
        {R"({"currentDateTime":"2024-03-01T10:15Z"})", day + 10h + 15min},
        {R"({"currentDateTime":"2024-03-01T10:15:42Z"})", day + 10h + 15min + 42s},
        {R"({"currentDateTime":"2024-03-01 10:15Z"})", Time::UtcNow()},
        {R"({"currentDateTime":"2024-02-30T10:15Z"})", Time::UtcNow()},
        {"", Time::UtcNow()},
    };
    for (const auto& [answer, date] : cases)
        EXPECT_EQ(GlobalTime::ParseAPIDate(answer), date) << answer;
}

} // namespace
