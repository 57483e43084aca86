/*
 * Tests how callbacks and components are driven pass by pass, and what happens when their set
 * changes during a pass. The first tests register methods of a Recorder with a LoopManager and
 * read the order of the runs from the letters left behind. The later ones step an updater over a
 * list of components that can grow while it is being walked.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "support/EngineTest.h"
#include "world/loop/LoopManager.h"
#include "world/loop/ManagerUpdater.h"
#include "world/loop/PhysicalBehManager.h"

namespace yard {
namespace {

using ::testing::ElementsAre;

/// Each callback writes its letter when it runs.
struct Recorder {
    std::string runs;
    LoopManager* loop = nullptr;
    bool throwInB = false;

    void A() { runs += 'A'; }
    void B() {
        runs += 'B';
        if (throwInB) throw std::runtime_error("B failed");
    }
    void C() { runs += 'C'; }
    void SwitchesItselfOff() {
        runs += 'S';
        // Both calls come from inside the running pass, which goes on unchanged as SAA. The next
        // pass runs AAC.
        loop->LoopOff({this, &Recorder::SwitchesItselfOff});
        loop->LoopOn({this, &Recorder::C});
    }
};

class LoopTest : public EngineTest {
protected:
    std::string Pass() {
        recorder.runs.clear();
        loop.Tick();
        return recorder.runs;
    }

    LoopManager loop;
    Recorder recorder{.loop = &loop};
};

TEST_F(LoopTest, SwitchingTakesEffectAfterThePass) {
    loop.LoopOn({&recorder, &Recorder::SwitchesItselfOff});
    loop.LoopOn({&recorder, &Recorder::A});
    loop.LoopOn({&recorder, &Recorder::A});
    // Never on: nothing happens.
    loop.LoopOff({&recorder, &Recorder::B});
    EXPECT_EQ(Pass(), "");
    // Registering A twice makes it run twice, and the single LoopOff further down takes away just
    // one of the two.
    EXPECT_EQ(Pass(), "SAA");
    EXPECT_EQ(Pass(), "AAC");

    loop.LoopOff({&recorder, &Recorder::A});
    EXPECT_EQ(Pass(), "AAC");
    EXPECT_EQ(Pass(), "AC");
    // The other loops are apart.
    loop.FixedTick();
    loop.LateTick();
    // Pass clears the letters but FixedTick and LateTick do not, so AC is what the last pass left,
    // and neither call has added to it.
    EXPECT_EQ(recorder.runs, "AC");
}

TEST_F(LoopTest, AThrowingCallbackEndsItsPassAndIsRemoved) {
    recorder.throwInB = true;
    for (auto method : {&Recorder::A, &Recorder::B, &Recorder::C}) loop.LoopOn({&recorder, method});
    EXPECT_EQ(Pass(), "");
    // B writes its letter before it throws, and C is not reached. The exception does not leave
    // Tick but ends up as one logged error.
    EXPECT_EQ(Pass(), "AB");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Pass(), "AC");
}

/// Something driven by a test updater, which adds a newcomer when it is first driven.
class Driven final : public Component, public IManagedBehaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::vector<Ref<Driven>>* family = nullptr;
    bool willing = true;
    bool bringsFriend = false;

    void ManagedUpdate() override {
        log->push_back(ObjectName());
        if (!bringsFriend) return;
        bringsFriend = false;
        auto& friendly = SceneObject::Create("friend").AddComponent<Driven>();
        friendly.log = log;
        // This can reallocate the vector that the updater is walking, so the updater must not rely
        // on iterators or references into it across the call.
        family->emplace_back(&friendly);
    }
    void ManagedFixedUpdate() override { log->push_back(ObjectName() + " step"); }
    void ManagedLateUpdate() override { log->push_back(ObjectName() + " late"); }
    bool ShouldUpdate() const override { return willing; }
};

class TestUpdater final : public ManagerUpdater<Driven> {
public:
    List family;

private:
    const List& GetList() const override { return family; }
};

TEST_F(LoopTest, AnUpdaterDrivesNewcomersAndSkipsUnwillingOnes) {
    std::vector<std::string> log;
    TestUpdater updater;
    for (const char* name : {"first", "unwilling"}) {
        auto& driven = SceneObject::Create(name).AddComponent<Driven>();
        driven.log = &log;
        driven.family = &updater.family;
        updater.family.emplace_back(&driven);
    }
    updater.family[0]->bringsFriend = true;
    updater.family[1]->willing = false;

    updater.Tick();
    updater.FixedTick();
    updater.LateTick();
    // The friend is driven in the same pass that added it, although the entry before it is
    // skipped.
    EXPECT_THAT(log, ElementsAre("first", "friend", "first step", "friend step", "first late", "friend late"));
}

TEST_F(LoopTest, WithoutAWorldThePhysicalUpdaterDrivesNothing) {
    PhysicalBehManager updater;
    EXPECT_NO_THROW({
        updater.Tick();
        updater.FixedTick();
        updater.LateTick();
    });
}

} // namespace
} // namespace yard
