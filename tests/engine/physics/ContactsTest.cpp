/*
 * Checks what collision and trigger hooks are told while bodies touch, rest, sleep, change and
 * disappear. HookRecorder keeps the latest begin and stay and appends a mark for each event: plus,
 * equals and minus for a collision's begin, stay and end, and an opening bracket, tilde and
 * closing bracket for a trigger's. Tests attach it before the steps of interest, run a fixed
 * number of steps and compare the marks or the recorded contact points, so a missing or doubled
 * event shows as a different string.
 */
#include "PhysicsTest.h"

namespace yard {
namespace {

using Contacts = PhysicsTest;

// A box on a flat floor shares its load between several points, and how it is split does not
// matter to the tests, so they compare the sum.
float TotalImpulse(const Collision& collision) {
    float total = 0;
    for (const ContactPoint& point : collision.Points()) total += point.normalImpulse;
    return total;
}

TEST_F(Contacts, ABeginHasSolvedImpulsesAndTheVelocityFromBeforeTheSolve) {
    Collider& floor = Floor();
    Rigidbody& crate = Crate({0, 1}, 3);
    // Without gravity the impulse is just what stops the crate: mass 3 times speed 5 is 15.
    crate.SetGravityScale(0);
    crate.SetVelocity({0, -5});
    HookRecorder &own = Record(crate), &ground = Record(floor);
    RunSteps(10);

    EXPECT_NEAR(TotalImpulse(own.begin), 15, 0.01f);
    // Relative velocity is the other side's less one's own: 0 - (-5) is 5 for the crate and -5 for
    // the floor. The normal points towards the side that is told, so it is reversed for the floor
    // as well.
    EXPECT_TRUE(Near(own.begin.relativeVelocity, {0, 5}));
    EXPECT_TRUE(Near(own.begin.points[0].normal, {0, 1}));
    EXPECT_EQ(own.begin.OtherObject(), &floor.Owner());
    // The floor is a collider without a body, so it is known by its object alone.
    EXPECT_FALSE(own.begin.otherBody);
    EXPECT_TRUE(Near(ground.begin.relativeVelocity, {0, -5}));
    EXPECT_TRUE(Near(ground.begin.points[0].normal, {0, -1}));
    EXPECT_EQ(ground.begin.otherBody.Get(), &crate);
}

TEST_F(Contacts, EachRestingBodyKeepsItsOwnImpulsesWhileContactsComeAndGo) {
    // Destroyed contacts hand their memory to the next ones made: none may inherit what another recorded.
    Collider& floor = Floor();
    constexpr int kCrates = 48;
    std::vector<Rigidbody*> crates(kCrates);
    const auto place = [&](int i) {
        // Masses run from 1 to 2.5 and differ between neighbours, so an impulse taken from another
        // crate's contact would stand out.
        crates[i] = &Crate({static_cast<float>(i) * 1.5f - 36, 0.5f}, 1 + 0.25f * static_cast<float>(i % 7));
        Record(*crates[i]);
    };
    for (int i = 0; i < kCrates; ++i) place(i);
    RunSteps(10);
    for (int round = 0; round < 4; ++round) {
        // Each round replaces another fifth of the crates while the rest stay on the floor; those
        // with i % 5 equal to 4 are not replaced at all. The exchange leaves a null in place of
        // the destroyed body until place fills it again.
        for (int i = round; i < kCrates; i += 5) Destroy(std::exchange(crates[i], nullptr)->Owner());
        RunSteps(2);
        for (int i = round; i < kCrates; i += 5) place(i);
        RunSteps(3);
    }
    RunSteps(20);
    for (Rigidbody* crate : crates) {
        const Collision& stay = crate->Owner().RequireComponent<HookRecorder>().stay;
        ASSERT_EQ(stay.OtherObject(), &floor.Owner());
        EXPECT_TRUE(Near(stay.points[0].normal, {0, 1}));
        // At rest the floor gives back what gravity adds in one step: mass x gravity x step
        // length.
        EXPECT_NEAR(TotalImpulse(stay), crate->Mass() * kGravity * Time::kStep, 0.01f) << crate->Mass();
    }
}

TEST_F(Contacts, EachSlidingBodyHasItsOwnVelocityAfterOthersAreDestroyed) {
    // The last bodies take the places of the destroyed ones among the world's: contacts must follow them there.
    Floor();
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < 6; ++i) {
        crates.push_back(&Crate({static_cast<float>(i) * 3, 0.5f}));
        crates.back()->SetGravityScale(0);
        Record(*crates.back());
    }
    RunSteps(2);
    // Leaves the crates made at 1, 3, 4 and 5, which then get speeds 1 to 4. The speeds all
    // differ, so a contact that reads another body's velocity gives a wrong number.
    for (const int gone : {2, 0}) Destroy(std::exchange(crates[gone], nullptr)->Owner());
    std::erase(crates, nullptr);
    RunSteps(1);
    for (std::size_t i = 0; i < crates.size(); ++i) crates[i]->SetVelocity({static_cast<float>(i + 1), 0});
    RunSteps(1);
    for (std::size_t i = 0; i < crates.size(); ++i) {
        const Collision& stay = crates[i]->Owner().RequireComponent<HookRecorder>().stay;
        EXPECT_TRUE(Near(stay.relativeVelocity, {-static_cast<float>(i + 1), 0})) << i;
    }
}

TEST_F(Contacts, AConcaveChildColliderIsOnePairThatOutlastsRescalingAndRestsInSleep) {
    Collider& floor = Floor();
    auto& table = Spawn(R"({"components": {"Rigidbody": {"mass": 2}}, "children": [{"name": "Shape", "components": {
        "PolygonCollider": {"points": [[-2, 0], [-1, 0], [-1, 1], [1, 1], [1, 0], [2, 0], [2, 2], [-2, 2]]}}}]})")
                      .RequireComponent<Rigidbody>();
    HookRecorder& hooks = Record(table);
    RunSteps(10);
    table.GetTransform().SetLocalScale(Vec2(-1.5f, 1));
    RunSteps(10);
    // The table stands on two legs, yet there is one begin, and one stay for each of the other 19
    // steps. Mirroring and stretching it halfway adds no end and no second begin. Two points under
    // each leg make four, and the impulse still fits a mass of 2, as scale does not change it.
    EXPECT_EQ(hooks.marks, "+" + std::string(19, '='));
    EXPECT_EQ(hooks.stay.pointCount, 4);
    EXPECT_NEAR(TotalImpulse(hooks.stay), 2 * kGravity * Time::kStep, 0.005f);

    // Long enough for the table to fall asleep. From then on no stay is reported, though it still
    // counts as touching.
    RunSteps(50);
    hooks.marks.clear();
    RunSteps(5);
    EXPECT_EQ(hooks.marks, "");
    EXPECT_TRUE(table.IsTouching(LayerMask::Named({"Bounds"})));
    // Room for three of the four contacts: the search fills what it is given and returns that
    // number.
    std::array<ContactPoint, 3> points;
    EXPECT_EQ(floor.FindContacts({}, points), 3);

    // Moving the floor away has to wake the sleeping table, or it would hang in the air without an
    // end.
    floor.GetTransform().Translate({0, -5});
    RunSteps(5);
    EXPECT_EQ(hooks.marks, "-");
    EXPECT_LT(table.Velocity().y, -0.5f);
}

TEST_F(Contacts, IgnoringAndLayersActOnPairsThatAlreadyTouch) {
    Floor();
    Rigidbody& below = Crate({0, 0.5f});
    Rigidbody& above = Crate({0, 1.5f});
    Collider &lower = below.RequireComponent<Collider>(), &upper = above.RequireComponent<Collider>();
    // Each way has to work in both directions, as the loop undoes it with false before the next
    // one starts from a settled stack.
    const std::function<void(bool)> ways[] = {
        [&](bool apart) { Physics::SetIgnored(lower, upper, apart); },
        [&](bool apart) { above.Owner().SetLayer(Layers::Find(apart ? "Debris" : "Objects")); },
        [&](bool apart) { Physics::SetLayersCollide(below.Owner().Layer(), above.Owner().Layer(), !apart); },
    };
    for (const auto& keepApart : ways) {
        RunSteps(60);
        keepApart(true);
        RunSteps(3);
        EXPECT_FALSE(upper.IsTouching(lower));
        // The upper crate is falling through the lower one, so the contact is gone from the solver
        // and not just from the answer of IsTouching.
        EXPECT_LT(above.Velocity().y, -0.3f);
        keepApart(false);
        RunSteps(3);
        EXPECT_TRUE(upper.IsTouching(lower));
    }
}

TEST_F(Contacts, ANewMaterialReachesLiveContacts) {
    Floor();
    Rigidbody& crate = Crate({0, 0.5f});
    // Lets the contact form with the old friction, so that the new material has to reach one that
    // exists.
    RunSteps(5);
    auto ice = std::make_shared<PhysicsMaterial>();
    ice->friction = 0;
    crate.SetSurfaceMaterial(ice);
    crate.SetVelocity({2, 0});
    RunSteps(20);
    EXPECT_NEAR(crate.Velocity().x, 2, 1e-3f);
}

TEST_F(Contacts, TriggersEndOnLeavingAndAtOnceOnDeactivationOrDestruction) {
    HookRecorder& water = Spawn(R"({"components": {"BoxCollider": {"trigger": true}}})").AddComponent<HookRecorder>();
    Rigidbody& crate = Crate({});
    RunSteps(2);
    crate.Owner().SetActive(false);
    // The end is there without another step: two steps gave the begin and the stay, the
    // deactivation the rest.
    EXPECT_EQ(water.marks, "(~)");
    crate.Owner().SetActive(true);
    RunSteps();
    crate.SetPosition({9, 0});
    RunSteps();
    // The crate is put back and destroyed with no step in between, and this third visit still
    // shows as a begin with its end.
    crate.SetPosition({});
    Destroy(crate.Owner());
    RunSteps();
    EXPECT_EQ(water.marks, "(~)()()");
}

TEST_F(Contacts, HooksMayTearDownAnything) {
    Collider& floor = Floor();
    Rigidbody &first = Crate({0, 0.5f}), &second = Crate({3, 0.5f});
    HookRecorder& ground = Record(floor);
    for (Rigidbody* crate : {&first, &second}) {
        // Both crates land in the same step, and whichever hook runs first destroys the two of
        // them. The other must then not run: a second run would add a begin to the floor's marks
        // and a second refused step to the errors.
        Record(*crate).onBegin = [&] {
            first.Owner().AddComponent<HingeJoint>().SetConnectedBody(second);
            first.GetTransform().SetLocalScale(Vec2(2));
            Physics::FindAtPoint({});
            first.Owner().SetActive(false);
            second.Owner().SetActive(false);
            Destroy(second);
            Destroy(first.Owner());
            Physics::Step();
        };
    }
    RunSteps(3);
    EXPECT_EQ(ground.marks, "+-");
    EXPECT_EQ(TakeErrors().size(), 1u) << "the step from inside a hook is refused";
}

} // namespace
} // namespace yard
