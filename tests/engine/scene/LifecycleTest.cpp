/*
 * Pins down the order in which objects and components are created, enabled, started, walked each
 * frame and destroyed, and what happens when hooks change the scene meanwhile. Small test
 * components write what they hear into one shared list or counter, and a test runs frames and
 * compares the result. Destruction and starting wait for a frame, so most checks come in pairs,
 * before and after RunFrames. The later tests cover messages, poses, time steps, hook lists,
 * resting components and scene loads.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collision.h"
#include "engine/scene/Lifecycle.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Shared by the test components below and not tied to a test's life, so the fixture clears it
// before each test.
std::vector<std::string> calls;

// Describe registers Ping by name, which lets Send and Broadcast find it on a component that names
// this interface as its base. The payload type is part of the match: an int is expected.
struct IPinged {
    virtual ~IPinged() = default;
    virtual void Ping(const int& value) = 0;
    static void Describe(TypeBuilder<IPinged>& type) { type.Method("Ping", &IPinged::Ping); }
};

// Notes each lifecycle hook as "object.hook" and then runs the callback a test has set. Frames are
// not noted, so running more of them leaves the expected lists unchanged.
class Probe final : public Component, public IPinged {
public:
    std::function<void()> onStart, onFrame, onDestroy;

    static void Describe(TypeBuilder<Probe>& type) { type.Base<IPinged>(); }
    void Ping(const int& value) override { Note("ping" + std::to_string(value)); }

private:
    void Note(const std::string& what) const { calls.push_back(ObjectName() + "." + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override {
        Note("start");
        // Calling an empty std::function throws, so an unset callback has to be skipped.
        if (onStart) onStart();
    }
    void OnDisable() override { Note("disable"); }
    void OnFrame() override {
        if (onFrame) onFrame();
    }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }
};

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() { calls.clear(); }
    static Probe& MakeProbe(std::string name, Transform* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).AddComponent<Probe>();
    }
    // Hands over the list and leaves it empty, so each check sees only what happened since the
    // last one.
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(LifecycleTest, StartAndDestructionAreDeferredAndInactiveObjectsWait) {
    SceneObject& object = SceneObject::Create("a");
    object.SetActive(false);
    // An inactive object delays even the create hook, as the empty list after a frame shows.
    const Ref<Probe> probe = object.AddComponent<Probe>();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre());

    object.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "a.enable"));
    // Dooming the component and, twice, its object must still give one disable and one destroy.
    // The reference stays valid until the frame runs, and the pending start is still delivered
    // before the end.
    Destroy(probe);
    Destroy(object);
    Destroy(object);
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.start", "a.disable", "a.destroy"));
    EXPECT_THROW(probe->Ping(1), NullReferenceError);
}

TEST_F(LifecycleTest, DestroyedObjectsKeepTheirIdentityAsKeys) {
    const Ref<Probe> first = MakeProbe("a"), second = MakeProbe("b");
    // References serve as map keys here, so their order must not depend on whether the target is
    // alive or where it lay in memory.
    const std::map<Ref<Probe>, int> values{{first, 1}, {second, 2}};
    Destroy(first->Owner());
    Destroy(second->Owner());
    RunFrames();
    MakeProbe("reuses a slot");
    EXPECT_FALSE(first || second);
    // Both keys now refer to nothing. If dead references compared equal, or a new object in a
    // reused slot took over the identity, this lookup would fail or give 1.
    EXPECT_EQ(values.at(second), 2);
}

TEST_F(LifecycleTest, AnObjectAwaitsDestructionWhileItOrAnAncestorIsDoomed) {
    SceneObject& early = SceneObject::Create("early");
    SceneObject& root = SceneObject::Create("root");
    SceneObject& parent = SceneObject::Create("parent", &root.GetTransform());
    SceneObject& child = SceneObject::Create("child", &parent.GetTransform());
    SceneObject& leaver = SceneObject::Create("leaver", &parent.GetTransform());
    Destroy(early);
    Destroy(early);
    EXPECT_TRUE(early.IsPendingDestroy());
    EXPECT_FALSE(child.IsPendingDestroy());
    RunFrames();

    // What was doomed and freed before leaves no trace on what is doomed later, nor on its subtree.
    EXPECT_FALSE(child.IsPendingDestroy());
    Destroy(parent);
    EXPECT_TRUE(parent.IsPendingDestroy());
    EXPECT_TRUE(child.IsPendingDestroy());
    EXPECT_TRUE(leaver.IsPendingDestroy());
    EXPECT_FALSE(root.IsPendingDestroy());
    // The leaver was pending only through its parent. Moved out before the frame ends, it is no
    // longer doomed.
    leaver.GetTransform().SetParent(nullptr);
    EXPECT_FALSE(leaver.IsPendingDestroy());
}

TEST_F(LifecycleTest, HooksMayDestroyReparentAndSpawnWhileATreeEnds) {
    Probe& parent = MakeProbe("parent");
    Probe& child = MakeProbe("child", &parent.GetTransform());
    const Ref<SceneObject> bystander = MakeProbe("bystander").Owner();
    Ref<Probe> late;
    parent.onDestroy = [&] {
        // Runs while the parent is already being destroyed: it adds a child to the dying tree,
        // moves an existing child out and dooms an unrelated object.
        late = MakeProbe("late", &parent.GetTransform());
        child.GetTransform().SetParent(nullptr);
        Destroy(bystander);
    };
    Destroy(parent.Owner());
    RunFrames();
    EXPECT_FALSE(late || bystander);
    // Zero objects means that even the child moved out during the hook went with the tree.
    EXPECT_EQ(Scenes::ObjectCount(), 0u);
}

// The frame walk keeps plain pointers: what is destroyed, also by a neighbour in the same walk, is freed out of it and
// never reached again, while everyone else is reached once a frame.
TEST_F(LifecycleTest, FreedComponentsLeaveTheFrameWalkAndTheRestAreReachedOnceAFrame) {
    constexpr int kProbes = 40;
    std::vector<int> frames(kProbes);
    std::vector<Ref<Probe>> probes;
    for (int i = 0; i < kProbes; ++i) {
        Probe& probe = MakeProbe("p" + std::to_string(i));
        // The index is captured by value because the loop variable is gone when the frame runs.
        probe.onFrame = [&frames, i] { ++frames[i]; };
        probes.emplace_back(probe);
    }
    RunFrames(1);
    // Each even probe destroys the odd one after it, which the same walk then meets as a component still alive.
    for (int i = 0; i < kProbes; i += 2) {
        probes[i]->onFrame = [&frames, &probes, i] {
            ++frames[i];
            // After the first of the three frames the neighbour is gone and its reference is
            // empty, so it must be tested before use.
            if (probes[i + 1]) Destroy(probes[i + 1]->Owner());
        };
    }
    RunFrames(3);
    for (int i = 0; i < kProbes; ++i) {
        // Even probes run in all 1 + 3 frames. Odd ones run in the first frame and once more in
        // the walk that dooms them, since destruction waits until the walk is over: 2.
        EXPECT_EQ(frames[i], i % 2 == 0 ? 4 : 2) << i;
        EXPECT_EQ(static_cast<bool>(probes[i]), i % 2 == 0) << i;
    }
}

// Reading a template drops the components that its file turns out to have no place for.
TEST_F(LifecycleTest, AComponentDiscardedFromATemplateLeavesTheRestOfItWhole) {
    Lifecycle& lifecycle = Lifecycle::Get();
    SceneObject& object = lifecycle.NewObject("Template", nullptr, nullptr);
    // Two components of one class, so that discarding has to go by the instance and not by its
    // type.
    Component& dropped = lifecycle.NewComponent(object, TypeOf<Probe>());
    lifecycle.NewComponent(object, TypeOf<Probe>());
    lifecycle.Discard(dropped);
    EXPECT_EQ(object.GetComponents<Probe>().size(), 1u);
    lifecycle.Discard(object);
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndTheOthersStillRun) {
    int frames = 0;
    // Made first, so that it throws before the good one has had its turn.
    MakeProbe("bad").onFrame = [] { throw std::runtime_error("boom"); };
    MakeProbe("good").onFrame = [&] { ++frames; };
    RunFrames();
    EXPECT_EQ(frames, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("boom"));
}

TEST_F(LifecycleTest, AComponentWhoseStartFailsIsSetAsideAndTheErrorNamesItsTemplateAndField) {
    SceneObject& original = Resources::ParseTemplate("{}");
    original.SetName("Lamp");
    original.SetSource("Prefabs/Items/Lamp");
    SceneObject& copy = Instantiate(original);
    // The bulb is added to the copy by hand and has no template of its own. The error still has to
    // name the template, which is known only from its parent.
    Probe& broken = SceneObject::Create("Bulb", &copy.GetTransform()).AddComponent<Probe>();
    std::vector<std::string> places;
    // The listener collects the context of each entry, which is kept apart from the message that
    // TakeErrors returns.
    const Subscription listening = Log::Listen([&](const LogEntry& entry) { places.push_back(entry.context); });
    int frames = 0;
    broken.onStart = [] { throw FieldError("bulb", "Lamp(Clone) has no bulb"); };
    // Must never run: a component whose start threw gets no frames.
    broken.onFrame = [&] { ++frames; };
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("Lamp(Clone) has no bulb"));
    EXPECT_THAT(
        places,
        ElementsAre(R"(Probe of Lamp(Clone)/Bulb, field "bulb", template "Prefabs/Items/Lamp"; it is set aside)"));
    EXPECT_TRUE(broken.IsSetAside());

    EXPECT_THAT(TakeCalls(), ElementsAre("Bulb.create", "Bulb.enable", "Bulb.start"));

    // Nothing reaches it again but the end of its life.
    RunFrames(3);
    broken.SetEnabled(false);
    broken.SetEnabled(true);
    EXPECT_FALSE(broken.Owner().Send("Ping", 1));
    Destroy(broken.Owner());
    RunFrames();
    EXPECT_EQ(frames, 0);
    // The first disable comes from SetEnabled(false) and the second from the destruction. Enabling
    // in between notes nothing, as a component set aside is not enabled again.
    EXPECT_THAT(TakeCalls(), ElementsAre("Bulb.disable", "Bulb.disable", "Bulb.destroy"));
}

TEST_F(LifecycleTest, MessagesReachActiveObjectsThroughInterfaces) {
    Probe& root = MakeProbe("root");
    MakeProbe("child", &root.GetTransform()).SetEnabled(false);
    MakeProbe("hidden", &root.GetTransform()).Owner().SetActive(false);
    // Drops the create and enable notes, so that only pings are compared.
    TakeCalls();
    EXPECT_TRUE(root.Owner().Send("Ping", 1));
    root.Owner().Broadcast("Ping", 2);
    EXPECT_FALSE(root.Owner().Send("Other"));
    // Send stays on the object itself while Broadcast goes down the tree. A disabled component
    // still hears messages, but one on an inactive object does not.
    EXPECT_THAT(TakeCalls(), ElementsAre("root.ping1", "root.ping2", "child.ping2"));
    // A float is not converted to the int that Ping takes; the mismatch is logged and no ping is
    // delivered.
    root.Owner().Send("Ping", 1.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("payload")));
}

TEST_F(LifecycleTest, PosesSurviveMirroredAndFlattenedParents) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    // The negative x mirrors and the zero z flattens, so the parent's matrix has no inverse.
    // Reparenting has to keep the child's world pose all the same.
    parent.SetLocalScale(Vec3(-2, 2, 0));
    parent.SetPositionAndAngle({5, 0}, 90);
    Transform& child = SceneObject::Create("child").GetTransform();
    child.SetPositionAndAngle({1, 2}, 30);
    child.SetParent(&parent);
    EXPECT_NEAR(Distance(child.Position(), Vec2(1, 2)), 0, 1e-5f);
    EXPECT_FLOAT_EQ(child.Angle(), 30);
    // The mirror reverses the sense of turning, so the world angle is 90 - 60 = 30.
    EXPECT_FLOAT_EQ(child.LocalAngle(), 60);
    // The child's x axis keeps unit length and its direction, so neither the parent's scale nor
    // its mirroring shows in world space.
    EXPECT_NEAR(Distance(child.TransformVector({1, 0}), child.Right()), 0, 1e-5f);
}

TEST_F(LifecycleTest, StepsFollowTheTimeScaleAndLongFramesAreCut) {
    int steps = 0;
    Engine::On(Phase::Step) += [&] { ++steps; };
    RunSteps(50);
    EXPECT_EQ(std::exchange(steps, 0), 50);
    // A frame of five seconds yields only 16 steps. The rest of the time is dropped, so one long
    // stall does not cause a burst of catching up.
    Engine::Current().RunFrame(5);
    EXPECT_EQ(std::exchange(steps, 0), 16);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(steps, 0);
}

// The counter must be set before a focus change arrives. Other tests leave it null and use this
// class as a component that ignores the hook they are testing.
class FocusCounter final : public Component {
public:
    int* heard = nullptr;

private:
    void OnFocus(bool) override { ++*heard; }
};

TEST_F(LifecycleTest, RareHooksReachEachLiveComponentOnceAfterManyComeAndGo) {
    int heard = 0;
    std::vector<Ref<SceneObject>> kept;
    std::vector<Ref<FocusCounter>> disabled;
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 25; ++i) {
            SceneObject& object = SceneObject::Create("Counted");
            auto& counter = object.AddComponent<FocusCounter>();
            counter.heard = &heard;
            // Of 25 objects in a round, 5 stay, 5 are disabled and 15 are destroyed, so the list
            // of handlers keeps gaining and losing entries.
            if (i % 5 == 0) {
                kept.emplace_back(object);
            } else if (i % 5 == 1) {
                counter.SetEnabled(false);
                disabled.emplace_back(counter);
            } else {
                Destroy(object);
            }
        }
        RunFrames();
    }
    // The disabled ones come back, once each.
    for (const Ref<FocusCounter>& counter : disabled) counter->SetEnabled(true);
    // Switching to the opposite of the current state makes sure that there is a change to
    // announce.
    Engine::Current().SetFocused(!Engine::Current().IsFocused());
    // In each of 40 rounds 5 kept and 5 disabled ones survive, 400 in all. A higher count would
    // mean that some were listed twice or reached after their end.
    EXPECT_EQ(heard, 40 * 10);
}

class LayerWatcher final : public Component {
public:
    int* heard = nullptr;

private:
    void OnLayerChanged() override { ++*heard; }
};

TEST_F(LifecycleTest, AnObjectThatLearntNoneHandlesAHookHearsItOnceAHandlerComesAndNotAfterItGoes) {
    int heard = 0;
    SceneObject& object = SceneObject::Create("Watched");
    object.AddComponent<FocusCounter>();
    object.SetLayer(1); // The counter turns out to leave the hook alone,
    object.SetLayer(4); // and the object then knows that none of its components handles it.
    // Adding a component has to undo what the object learnt, or the next layer change would pass
    // the new handler by.
    object.AddComponent<LayerWatcher>().heard = &heard;
    object.SetLayer(2);
    EXPECT_EQ(heard, 1);

    Destroy(object.GetComponent<LayerWatcher>());
    RunFrames();
    object.SetLayer(3);
    // The layer changed again, but the handler was freed in the frame before.
    EXPECT_EQ(heard, 1);
}

/// Notes that it heard of a contact or of its drawing, and may add a component to its object then.
class ContactLogger final : public Component {
public:
    std::string name;
    bool addsAnother = false;

private:
    void OnCollisionStay(const Collision&) override { Heard(); }
    void OnWillDraw() override { Heard(); }
    void Heard() {
        calls.push_back(name);
        // The flag is cleared before the component is added, so one logger adds just one more.
        // This happens while the object is still walking its components.
        if (std::exchange(addsAnother, false)) Owner().AddComponent<ContactLogger>().name = "added";
    }
};

TEST_F(LifecycleTest, ContactsAndDrawingReachTheirHandlersInOrderWhileTheWalkAddsAndLearns) {
    for (const Hook hook : {Hook::CollisionStay, Hook::WillDraw}) {
        SCOPED_TRACE(static_cast<int>(hook));
        const auto notify = [hook](SceneObject& object) {
            // A collision hook carries a payload and the drawing hook has none, so the two need
            // different calls.
            hook == Hook::WillDraw ? object.Notify(hook) : object.Notify(hook, Collision{});
        };
        SceneObject& few = SceneObject::Create("Few");
        few.AddComponent<Probe>(); // Learns during the first walk that it leaves the hook alone.
        few.AddComponent<ContactLogger>().name = "first";
        few.AddComponent<FocusCounter>();
        auto& adder = few.AddComponent<ContactLogger>();
        adder.name = "adder";
        adder.addsAnother = true;
        few.AddComponent<ContactLogger>().name = "last";
        TakeCalls();
        notify(few);
        // The component added during the walk is not part of it. It is reached from the next walk
        // on, after the ones that were there before.
        EXPECT_THAT(TakeCalls(), ElementsAre("first", "adder", "last"));
        notify(few);
        EXPECT_THAT(TakeCalls(), ElementsAre("first", "adder", "last", "added"));

        // More handlers than an object keeps track of are all reached.
        SceneObject& many = SceneObject::Create("Many");
        std::vector<std::string> expected;
        for (int i = 0; i < 12; ++i) {
            expected.push_back("handler" + std::to_string(i));
            many.AddComponent<ContactLogger>().name = expected.back();
        }
        // The order must hold here as well: the handlers are heard in the order in which they were
        // added.
        notify(many);
        EXPECT_THAT(TakeCalls(), ::testing::ElementsAreArray(expected));
    }
}

/// Counts and notes its frames, rests or resumes when told, and may wake another in its frame.
class Napper final : public Component {
public:
    int frames = 0;
    Napper* wakes = nullptr;
    void Nap() { RestHook(Hook::Frame); }
    void WakeUp() { ResumeHook(Hook::Frame); }

private:
    void OnFrame() override {
        ++frames;
        calls.push_back(ObjectName());
        if (wakes) wakes->WakeUp();
    }
};

TEST_F(LifecycleTest, AResterMissesItsHookUntilResumedAndIsNeverListedTwice) {
    Napper& napper = SceneObject::Create("Napper").AddComponent<Napper>();
    RunFrames(2);
    ASSERT_EQ(napper.frames, 2);
    // Waking before the walk has dropped it, and again while awake, leaves it in the list once.
    napper.Nap();
    napper.WakeUp();
    napper.WakeUp();
    RunFrames();
    // One frame adds one. A second entry in the list would have made it 4.
    EXPECT_EQ(napper.frames, 3);

    napper.Nap();
    RunFrames(3);
    EXPECT_EQ(napper.frames, 3);
    // Enabling does not wake it, and waking a disabled one waits for it to be enabled.
    napper.SetEnabled(false);
    napper.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(napper.frames, 3);
    napper.SetEnabled(false);
    // Waking is asked for both while disabled and again after enabling, and must still leave one
    // entry: two frames take the count from 3 to 5.
    napper.WakeUp();
    RunFrames();
    EXPECT_EQ(napper.frames, 3);
    napper.SetEnabled(true);
    napper.WakeUp();
    RunFrames(2);
    EXPECT_EQ(napper.frames, 5);
}

TEST_F(LifecycleTest, AResumedResterIsWalkedWhereItWouldHaveBeenAwake) {
    std::vector<Napper*> nappers;
    for (const char* name : {"A", "B", "C", "D"}) nappers.push_back(&SceneObject::Create(name).AddComponent<Napper>());
    Napper &a = *nappers[0], &b = *nappers[1], &c = *nappers[2];
    RunFrames();
    ASSERT_THAT(TakeCalls(), ElementsAre("A", "B", "C", "D"));
    b.Nap();
    c.Nap();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("A", "D"));

    // Woken by one ahead of it in the same walk, it is reached in its place.
    a.wakes = &b;
    // The walk has only reached A when B is woken, and B's place lies further on, so B runs in
    // this very frame. C goes on resting.
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("A", "B", "D"));
    a.wakes = nullptr;

    // A leaver ahead of a rester moves it up the list, and waking it then finds it there.
    a.SetEnabled(false);
    // With A gone, B, C and D each move up one place, the resting C included. Its remembered place
    // has to move along, or waking it would touch a neighbour.
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("B", "D"));
    c.WakeUp();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("B", "C", "D"));

    // A rester that is disabled and enabled comes back at the end, as an awake one would.
    b.Nap();
    RunFrames();
    b.SetEnabled(false);
    b.SetEnabled(true);
    b.WakeUp();
    TakeCalls();
    RunFrames();
    // B gave up its old place when it was disabled. Enabling appends it behind D, and resting does
    // not bring the old place back.
    EXPECT_THAT(TakeCalls(), ElementsAre("C", "D", "B"));
}

TEST_F(LifecycleTest, ASingleLoadReplacesEverythingButKeptObjects) {
    WriteAsset("Scenes/Next.json", R"({"children": [{"name": "Floor"}]})");
    const Ref<Probe> kept = MakeProbe("kept"), dropped = MakeProbe("dropped");
    // Kept objects outlive a single load, while the other probe goes with its scene.
    Scenes::KeepAcrossLoads(kept->Owner());
    bool wasTearingDown = false;
    // Asked from inside the hook, because the state holds only while the scene is being taken
    // down.
    dropped->onDestroy = [&] { wasTearingDown = Scenes::IsTearingDown(); };
    const Task<> load = Scenes::LoadAsync("Next", SceneLoadMode::Single);
    RunFrames();
    EXPECT_TRUE(load.IsDone() && kept && !dropped && wasTearingDown);
    EXPECT_EQ(Scenes::FindObject("Floor")->GetScene(), &Scenes::Active());
}

TEST_F(LifecycleTest, AScenesGoingIsAnnouncedOnceItsObjectsAreGone) {
    WriteAsset("Scenes/Next.json", R"({"children": [{"name": "Floor"}]})");
    std::vector<std::string> unloaded;
    bool floorWasGone = false;
    const auto listen = [&](Scene& scene) {
        unloaded.push_back(scene.Name());
        // Looked up while the event is raised: the scene's objects must already be gone when
        // listeners hear of it.
        floorWasGone = !Scenes::FindObject("Floor");
    };
    Scenes::Unloaded() += listen;
    Scenes::Load("Next", SceneLoadMode::Additive);
    (void)Scenes::Unload("Next");
    // Unloading only marks the scene here, so nothing may be announced before the frame has run.
    EXPECT_TRUE(unloaded.empty()) << "at the end of the frame";
    RunFrames();
    EXPECT_THAT(unloaded, ElementsAre("Next"));
    EXPECT_TRUE(floorWasGone);

    // A single load sends the others away too.
    const std::string first = Scenes::Active().Name();
    Scenes::Load("Next", SceneLoadMode::Single);
    RunFrames();
    // The list still holds the earlier unload. The single load adds only the scene it replaced,
    // not the one it brought in.
    EXPECT_THAT(unloaded, ElementsAre("Next", first));
}

} // namespace
} // namespace yard
