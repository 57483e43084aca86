/*
 * Checks the simulation of particles through their counts, positions and bounds, without looking
 * at the screen. Systems are built from JSON fields and driven by whole frames, 60 to the second,
 * or asked for particles directly with Emit, which needs no frame. The tests cover emission over
 * time and distance, parents that turn and mirror, sprites as the source, the end of a whole
 * effect, and the random numbers that the simulation shares.
 */
#include "engine/particles/ParticleSystem.h"

#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SvgDocument.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The fields are the inside of a JSON object, without its braces; an empty string gives a
    // system with its defaults.
    ParticleSystem& Make(const std::string& fields, Transform* parent = nullptr) {
        const std::string json = R"({"components": {"ParticleSystem": {)" + fields + "}}}";
        return Spawn(json, {parent}).RequireComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsWhatItsRatesAndBurstsAskFor) {
    // A bare number among the bursts fires at time zero, a pair is a time and a count: 5 + 3 is 8,
    // as 1.5 seconds is not reached. The looping burst of 2 fires at 0, 0.3, 0.6 and 0.9, which
    // makes 8. With the delay, 21 a second for 0.5 seconds is 10.5, and the half is not emitted.
    // Prewarmed, the system holds a lifetime's worth, 2.01 x 9 or about 18 to 19, where a fresh
    // start would give 2.
    const std::pair<const char*, int> countsAfterOneSecond[] = {
        {R"("rateOverTime": 10.5, "looping": true, "duration": 0.3)", 10},
        {R"("rateOverTime": 21, "delay": 0.25, "duration": 0.5)", 10},
        {R"("bursts": [5, [0.5, 3], [1.5, 100]], "duration": 2)", 8},
        {R"("bursts": [2], "looping": true, "duration": 0.3)", 8},
        {R"("bursts": [4], "duration": 0)", 4},
        {R"("rateOverTime": 1e30, "maxParticles": 7)", 7},
        {R"("rateOverTime": 50, "bursts": [5], "emissionEnabled": false)", 0},
        {R"("rateOverTime": 2.01, "looping": true, "prewarm": true)", 19},
    };
    for (const auto& [fields, count] : countsAfterOneSecond) {
        // The lifetime outlasts the second that is run, so without prewarming the count is all
        // that was emitted.
        const ParticleSystem& system = Make(std::string(R"("lifetime": 9, )") + fields);
        RunFrames(60);
        EXPECT_EQ(system.ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, AFastEmitterLeavesAnEvenLineButATeleportWhileInactiveDoesNot) {
    ParticleSystem& system = Make(R"("rateOverDistance": 1, "looping": true)");
    // Gives the system a frame at its starting place, from which the travel is then measured.
    RunFrames();
    system.GetTransform().SetPosition(Vec2(4, 0));
    RunFrames();
    // One particle for each unit travelled, spread over the path at 1, 2, 3 and 4 instead of piled
    // up where the frame ended.
    ASSERT_EQ(system.ParticleCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(system.Particles()[i].position.x, static_cast<float>(i + 1), 1e-4f);

    system.Owner().SetActive(false);
    system.GetTransform().SetPosition(Vec2(90, 0));
    system.Owner().SetActive(true);
    // Counted as travel, the move from 4 to 90 would emit 86 particles. A count of zero also means
    // that the four earlier ones did not survive the deactivation.
    RunFrames();
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, FollowsAMirroredTurnedParentWhileGravityStaysDown) {
    SceneObject& gun = Spawn(R"({"rotation": 90, "scale": [-3, 3]})");
    const std::string fields =
        R"("bursts": [1], "direction": 0, "spread": 0, "startSpeed": 2, "gravity": 1, "lifetime": 9)";
    const ParticleSystem& inWorld = Make(fields, &gun.GetTransform());
    const ParticleSystem& local = Make(fields + R"(, "space": "Local")", &gun.GetTransform());
    RunFrames(61);
    // Direction 0 is the parent's x axis, which the negative scale flips and the turn by 90
    // degrees then points down. Speed is not multiplied by the scale of 3, so after one second
    // both systems are 2 units lower, plus 9.81 / 2 from gravity. The tolerance leaves room for
    // gravity being applied in frames.
    for (const ParticleSystem* system : {&inWorld, &local}) {
        EXPECT_NEAR(system->WorldBounds().center.x, 0, 0.01f);
        EXPECT_NEAR(system->WorldBounds().center.y, -2 - 9.81f / 2, 0.1f);
    }
}

TEST_F(ParticleSystemTest, EmitsFromTheVisiblePartOfASprite) {
    Bitmap pixels(100, 100);
    // Fills the upper right quarter, as rows count upwards. The sprite is one unit wide around its
    // centre, so the quarter spans 0 to 0.5 both ways; scaled by (-2, 2) and moved to x = 10, it
    // covers 9 to 10 by 0 to 1.
    for (int i = 0; i < 50 * 50; ++i) pixels.SetPixel(50 + i % 50, 50 + i / 50, Color::White());
    auto& renderer = Spawn(R"({"position": [10, 0], "scale": [-2, 2]})").AddComponent<SpriteRenderer>();
    renderer.sprite = std::make_shared<Sprite>(std::make_shared<Texture>(pixels));
    ParticleSystem& system = Make("");
    system.EmitFromSprite(&renderer);
    system.Emit(200);

    // The box starts at a particle and not at the origin, which it would otherwise include. With
    // no particles, at() throws instead of reading past the end.
    Box covered{system.Particles().at(0).position, {}};
    for (const Particle& particle : system.Particles()) covered.Encapsulate(particle.position);
    EXPECT_LT(Distance(covered.Min(), {9, 0}), 0.1f);
    EXPECT_LT(Distance(covered.Max(), {10, 1}), 0.1f);
}

TEST_F(ParticleSystemTest, SpritesOfDrawingsEachEmitFromTheirOwnVisiblePart) {
    const auto drawing = [](std::string_view shape) {
        return std::make_shared<Texture>(std::make_shared<SvgDocument>(
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">{}</svg>)", shape)));
    };
    const auto left = drawing(R"(<rect x="0" y="0" width="50" height="100" fill="#fff"/>)");
    const auto bottomRight = drawing(R"(<rect x="50" y="50" width="50" height="50" fill="#fff"/>)");
    // Where 200 particles from a sprite of that part of the texture land, in the sprite's own units (0 to 1).
    const auto covered = [&](const std::shared_ptr<Texture>& texture, Rect part) {
        auto& renderer = Spawn("{}").AddComponent<SpriteRenderer>();
        // The pivot is the lower left corner and the part's width is the number of pixels to a
        // unit, so the sprite is one unit wide whatever the part: 50 x 100 pixels become 1 x 2
        // units.
        renderer.sprite = std::make_shared<Sprite>(texture, part, Vec2(0), part.width);
        ParticleSystem& system = Make("");
        system.EmitFromSprite(&renderer);
        system.Emit(200);
        Box box{system.Particles().at(0).position, {}};
        for (const Particle& particle : system.Particles()) box.Encapsulate(particle.position);
        return Rect::FromMinMax(box.Min(), box.Max());
    };
    const auto expectNear = [](Rect actual, Rect expected) {
        EXPECT_LT(Distance(actual.Min(), expected.Min()), 0.1f) << actual.x << " " << actual.y;
        EXPECT_LT(Distance(actual.Max(), expected.Max()), 0.1f) << actual.width << " " << actual.height;
    };
    // Three sprites share this texture with different parts, so a visible area worked out once for
    // the texture would fail here.
    expectNear(covered(left, {0, 0, 100, 100}), {0, 0, 0.5f, 1});
    // Its left half alone is filled all over; the bottom half (texture y is up) only on the left.
    expectNear(covered(left, {0, 0, 50, 100}), {0, 0, 1, 2});
    expectNear(covered(left, {0, 0, 100, 50}), {0, 0, 0.5f, 0.5f});
    // SVG counts y downwards, so a rectangle from y = 50 to 100 is the lower half, 0 to 0.5 in the
    // sprite.
    expectNear(covered(bottomRight, {0, 0, 100, 100}), {0.5f, 0, 0.5f, 0.5f});
}

TEST_F(ParticleSystemTest, AnEffectWaitsForPlayAndEndsWithItsLastChild) {
    const Ref<SceneObject> effect = &Spawn(R"({
        "components": {"ParticleSystem": {"playOnEnable": false, "duration": 0.1, "endAction": "Destroy"}},
        "children": [{"name": "Smoke", "components": {"ParticleSystem": {"duration": 0.1, "bursts": [3]}}}]})");
    // A system that has not been played yet is not alive, but that must not count as having ended,
    // or its end action would destroy the effect here.
    RunSeconds(2);
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->RequireComponent<ParticleSystem>().IsAlive());

    effect->RequireComponent<ParticleSystem>().Play();
    // The parent's own 0.1 seconds are long over; what keeps the effect is the child's burst,
    // which the parent's Play has started again.
    RunSeconds(0.9f);
    EXPECT_TRUE(effect);
    RunSeconds(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, ASilentLoopTakesItsCycleUpWhereItWouldHaveBeen) {
    // The second follows its travel (though it stands still), so it never rests while silent.
    const char* fields = R"("looping": true, "duration": 0.7, "bursts": [[0.35, 1]], "lifetime": 9,
        "emissionEnabled": false)";
    ParticleSystem& resting = Make(fields);
    ParticleSystem& awake = Make(std::string(fields) + R"(, "rateOverDistance": 1e-9)");
    // Three cycles of 0.7 take 2.1 seconds, so emission comes on 0.2 into the fourth and the next
    // burst is due 0.15 later. A cycle restarted at that moment would fire after 0.35 instead and
    // differ from the other system.
    RunSeconds(2.3f);
    ASSERT_EQ(resting.ParticleCount(), 0);
    for (ParticleSystem* system : {&resting, &awake}) system->SetEmission(true);
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        ASSERT_EQ(resting.ParticleCount(), awake.ParticleCount()) << frame;
    }
    // Equal counts would also hold if neither system emitted anything. The 2.5 seconds have room
    // for four bursts.
    EXPECT_GT(resting.ParticleCount(), 2);
}

TEST_F(ParticleSystemTest, LeavesTheSimulationsRandomNumbersAlone) {
    // This is a copy, so it stays where the shared stream stood. The circle and the speed range
    // give the system something to draw at random, and the next bits agree as long as none of it
    // came from the shared stream.
    RandomStream before = Random::Stream();
    Make(R"("rateOverTime": 100, "shape": "Circle", "startSpeed": [1, 2])");
    RunFrames(10);
    EXPECT_EQ(Random::Stream().Bits(), before.Bits());
}

TEST(ParticleRange, KeepsItsProportionsThroughZero) {
    ParticleRange range(1, 4);
    // At zero both ends are zero and their ratio cannot be read from them any more, so the range
    // has to remember it: 1 to 4 at a multiplier of 8 is 2 to 8.
    range.SetMultiplier(0);
    range.SetMultiplier(8);
    EXPECT_EQ(range.Lower(), 2);
    EXPECT_EQ(range.Upper(), 8);
}

} // namespace
} // namespace yard
