/*
 * Pins the order in which the engine runs a component's hooks, and what becomes of events,
 * routines, callbacks, holds and jobs when their owner or scene goes away. Probes write each hook
 * and step into one shared trace, the tests move time on frame by frame, and the trace is then
 * compared as a whole, so that anything extra or out of order fails too. Later tests cover scenes
 * that are built ahead and sleep until let in, and how waits count frames under a time scale.
 */
#include "engine/core/Holds.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

using Trace = std::vector<std::string>;

/// Writes down each hook that the engine calls, and has a few routines to run.
class Probe : public Component {
public:
    Event<int> OnPing;

    Probe(Trace& trace, std::string name) : m_Trace(trace), m_Name(std::move(name)) {}

    void Note(const std::string& what) { m_Trace.push_back(m_Name + " " + what); }

    Routine Count() {
        for (int i = 1;; ++i) {
            Note(std::to_string(i));
            // Even a wait of zero seconds gives up the rest of the frame, so this endless loop
            // writes one number a frame instead of hanging.
            co_await Seconds(0);
        }
    }

    Routine StopFromWithin() {
        co_await NextFrame();
        // Stopping does not cut this routine off in the middle: it runs on to its next wait or its
        // end, so the note below is still written.
        StopAllRoutines();
        Note("runs on");
    }

    Routine Outer(Routine inner) {
        // The note after this tells whether control came back from the inner routine, which it
        // must not do once that one has been stopped or has failed.
        co_await inner;
        Note("back");
    }

    Routine NoteAfterRealSeconds(float seconds) {
        co_await RealSeconds(seconds);
        Note("due");
    }

    Routine UseAfterWait(Ref<Probe> other) {
        co_await Seconds(0.1f);
        other->Note("used");
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Trace& m_Trace;
    std::string m_Name;
};

/// Declared first among the bases, so that the trace outlives the engine.
struct TraceHolder {
    Trace m_Trace;
};

class LifetimeTest : protected TraceHolder, public GameTest {
protected:
    // The step lets the new probe's first hooks run, and clearing the trace afterwards leaves a
    // test only what happens from then on.
    Probe& Started(std::string name) {
        Probe& probe = Spawn<Probe>(m_Trace, std::move(name));
        Step();
        m_Trace.clear();
        return probe;
    }
};

TEST_F(LifetimeTest, ASceneIsCreatedThenEnabledThenStarted) {
    LoadScene([&](SceneBuilder& scene) {
        scene.Add<Probe>(m_Trace, "a");
        scene.Add<Probe>(m_Trace, "b");
    });
    EXPECT_THAT(m_Trace, ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start"));
}

TEST_F(LifetimeTest, ADestroyedChildLeavesItsParentAtOnceAndDiesWithTheFrame) {
    SceneObject& parent = Instantiate("parent");
    const Ref<Probe> child = &Instantiate("child", {}, &parent).Add<Probe>(m_Trace, "child");
    // Destroying takes effect in two stages: the parent's list loses the child at once, while the
    // reference stays valid until the frame is over.
    child->Object().Destroy();
    EXPECT_TRUE(parent.Children().empty());
    EXPECT_TRUE(child);
    Step();
    EXPECT_FALSE(child);
    EXPECT_FALSE(Find<Probe>());
    EXPECT_EQ(m_Trace.back(), "child destroy");
}

TEST_F(LifetimeTest, HandlersMayChangeOrDestroyTheEventDuringARaise) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Tracked>();
    Probe& a = Started("a");
    Probe& b = Started("b");
    // The outer raise calls this with 0, and the nested raise then runs all handlers with 1: this
    // one returns early, the dead owner's is passed over, and b notes 1 and unsubscribes. Back
    // here, a handler is added and the event itself destroyed. The outer raise must then call
    // neither the new handler nor b, which would otherwise reach through an empty pointer.
    event->Subscribe(&a, [&](int depth) {
        a.Note(std::to_string(depth));
        if (depth > 0)
            return;
        doomed.reset();
        event->Raise(1);
        event->Subscribe(&a, [&] { a.Note("too late"); });
        event.reset();
    });
    event->Subscribe(doomed.get(), [&] { a.Note("dead owner"); });
    event->Subscribe(&b, [&](int depth) {
        b.Note(std::to_string(depth));
        event->Unsubscribe(&b);
    });
    event->Raise(0);
    EXPECT_THAT(m_Trace, ElementsAre("a 0", "a 1", "b 1"));
}

TEST_F(LifetimeTest, ARoutineRunsAtOnceAndEveryWaitYieldsAFrame) {
    Probe& probe = Started("p");
    probe.Start(probe.Count());
    Step(2);
    // Switching the object off ends the routine for good rather than pausing it: it wrote 1 as it
    // was started and 2 and 3 in the two steps, and no 4 follows once the object is on again.
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
    Step(2);
    EXPECT_THAT(m_Trace, ElementsAre("p 1", "p 2", "p 3", "p disable", "p enable"));
}

TEST_F(LifetimeTest, ARoutineStoppedFromInsideNeverReturnsToItsCaller) {
    Probe& probe = Started("p");
    const RoutineHandle handle = probe.Start(probe.Outer(probe.StopFromWithin()));
    Step(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(m_Trace, ElementsAre("p runs on"));
}

TEST_F(LifetimeTest, UsingADeadRefEndsOnlyThatRoutine) {
    Probe& user = Started("user");
    Probe& victim = Started("victim");
    // The wait ends after 0.1 seconds, when the victim is already gone. Using it logs one error
    // and ends the inner routine together with the outer one waiting for it, so neither used nor
    // back is written, while the timer of the same probe still fires at 0.2.
    user.Start(user.Outer(user.UseAfterWait(&victim)));
    user.After(0.2f, [&] { user.Note("timer"); });
    victim.Object().Destroy();
    WaitSeconds(0.3f);
    EXPECT_THAT(m_Trace, ElementsAre("victim disable", "victim destroy", "user timer"));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("null or destroyed")));
}

TEST_F(LifetimeTest, AnswersHoldsAndRoutinesEndWithTheirSceneButKeptObjectsGoOn) {
    Probe& kept = Started("kept");
    kept.Object().KeepAcrossScenes();
    Probe& passing = Started("passing");
    Holds<> holds;
    holds.Add(&passing);
    EXPECT_FALSE(holds.Remove(&kept));
    const Callback<int> answer{&passing, [&] { m_Trace.push_back("late answer"); }};
    // Its target lives on but its owner does not, so it must end with the scene; the single kept
    // used in the trace comes from the routine that kept itself runs.
    passing.Start(passing.Outer(passing.UseAfterWait(&kept)));
    kept.Start(kept.UseAfterWait(&kept));

    LoadScene([](SceneBuilder&) {});
    // The callback belongs to the destroyed probe, so calling it does nothing.
    answer(1);
    Jobs::Run([] {}, {&kept, [&] { kept.Note("job"); }});
    WaitSeconds(0.2f);
    EXPECT_FALSE(holds.Any());
    EXPECT_THAT(m_Trace, ElementsAre("passing disable", "passing destroy", "kept job", "kept used"));
}

TEST_F(LifetimeTest, ASceneLoadedAheadSleepsUnseenUntilItsActivationIsAllowed) {
    Started("old");
    const auto load = Scenes::LoadAsync("Ahead", [&](SceneBuilder& scene) { scene.Add<Probe>(m_Trace, "new"); });
    Step(3);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->IsActive());
    EXPECT_FLOAT_EQ(load->Progress(), SceneLoad::kHeldProgress);
    EXPECT_EQ(FindAll<Probe>().size(), 1u) << "nothing finds the sleeping scene's components";
    EXPECT_THAT(m_Trace, testing::IsEmpty());

    load->AllowActivation();
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "Ahead");
    EXPECT_FLOAT_EQ(load->Progress(), 1);
    EXPECT_THAT(m_Trace, ElementsAre("old disable", "old destroy", "new create", "new enable", "new start"));

    m_Trace.clear();
    const auto dropped = Scenes::LoadAsync("Dropped", [&](SceneBuilder& scene) { scene.Add<Probe>(m_Trace, "late"); });
    Step();
    // Permission given beforehand does not save the load: the scene loaded next replaces it, and
    // late never reaches the trace.
    dropped->AllowActivation();
    LoadScene([&](SceneBuilder& scene) { scene.Add<Probe>(m_Trace, "now"); }, "Now");
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "Now") << "a later load drops the one being built";
    EXPECT_FALSE(dropped->IsActive());
    EXPECT_THAT(m_Trace, ElementsAre("new disable", "new destroy", "now create", "now enable", "now start"));
}

TEST_F(LifetimeTest, ASceneMadeAheadAtOnceIsDoneWithoutAFrameAndStillSleeps) {
    Started("old");
    const auto load = Scenes::LoadAsync("Ahead", [&](SceneBuilder& scene) { scene.Add<Probe>(m_Trace, "new"); });
    load->CountDoneOnceMade();
    EXPECT_FALSE(load->IsDone());
    load->MakeObjectsNow();
    // The second call must make nothing more, which the count of one probe after activation
    // confirms.
    load->MakeObjectsNow();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(FindAll<Probe>().size(), 1u) << "nothing finds the sleeping scene's components";

    Step(2);
    EXPECT_THAT(m_Trace, testing::IsEmpty());
    load->AllowActivation();
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "Ahead");
    EXPECT_EQ(FindAll<Probe>().size(), 1u) << "its objects are made once";
    EXPECT_THAT(m_Trace, ElementsAre("old disable", "old destroy", "new create", "new enable", "new start"));
}

TEST_F(LifetimeTest, WaitsFollowTheTimeScale) {
    Probe& probe = Started("p");
    Time::SetScale(0.5f);
    probe.After(1, [&] { probe.Note("due"); });
    // At half speed one second of game time takes two real ones, which is 120 frames at 60 a
    // second, so the wait is still open after 119.
    Step(119);
    EXPECT_TRUE(m_Trace.empty());
    Step();
    EXPECT_THAT(m_Trace, ElementsAre("p due"));
}

// A still window sleeps for as many frames as the game says nothing can happen in, and then steps them together: the
// last of them must be the one in which a wait on a clock ends, whatever the time scale.
TEST_F(LifetimeTest, AStillGameSleepsUpToTheFrameInWhichItsFirstTimedWaitEnds) {
    struct Case {
        float Scale;
        bool IsReal;
        int Frames;
    };
    for (const auto [scale, isReal, frames] : {Case{1, false, 6}, Case{0.5f, false, 12}, Case{0.5f, true, 6}}) {
        Probe& probe = Started("p");
        Time::SetScale(scale);
        if (isReal)
            probe.Start(probe.NoteAfterRealSeconds(0.1f));
        else
            probe.After(0.1f, [&] { probe.Note("due"); });
        // The argument 60 is the longest sleep asked about. A wait of 0.1 seconds lasts 6 frames
        // at 60 a second; at half speed game time needs 12, while a wait in real seconds still
        // needs 6.
        EXPECT_EQ(Engine::Current().FramesWithoutEvents(60), frames) << scale << isReal;
        Step(frames - 1);
        EXPECT_TRUE(m_Trace.empty()) << scale << isReal;
        Step();
        EXPECT_THAT(m_Trace, ElementsAre("p due")) << scale << isReal;
        m_Trace.clear();
        // The hooks this sets off do not disturb the next case, since Started steps a frame and
        // clears the trace after it.
        probe.Object().Destroy();
    }
    // A wait on a clock that stands gives no bound; a job that is out gives no sleep.
    Probe& probe = Started("p");
    probe.Start(probe.Outer(probe.UseAfterWait(&probe)));
    Time::SetScale(0);
    // With time standing still the wait can never end, so the full 6 frames come back.
    EXPECT_EQ(Engine::Current().FramesWithoutEvents(6), 6);
    Jobs::Run([] {}, {&probe, [] {}});
    // A job may finish at any moment, so the game may not sleep past the next frame.
    EXPECT_EQ(Engine::Current().FramesWithoutEvents(6), 1);
}

} // namespace
