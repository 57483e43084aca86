/*
 * Checks how far a burst of blood droplets fans out and how one colour reaches every part of a
 * spray or touch effect. Both tests write their objects as JSON, run frames so that the components
 * start with their links in place, and then read the components' own state. The expected values
 * sit beside the settings that lead to them.
 */
#include <gmock/gmock.h>

#include "bodies/blood/BloodParticles.h"
#include "bodies/blood/BloodSpalshParticles.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "support/sandbox/SandboxTest.h"

namespace yard {
namespace {

using BloodParticlesTest = SandboxTest;

TEST_F(BloodParticlesTest, ABurstSpreadsItsDropletsAFewDegreesEitherSideOfItsDirection) {
    // Without gravity each droplet keeps the velocity that it was thrown with.
    Physics::SetGravity({0, 0});
    SceneObject& wound = Spawn("{}", {.position = Vec3(0, 3, 0)});
    SceneObject& burst = Spawn(R"({"components": {"BloodSpalshParticles": {
        "directionMode": "GlobalDirected", "direction": [0, 1], "amountRange": [200, 200], "ejectionForce": [2, 2],
        "destroyWhenNoParticles": false}}})",
                               {.parent = &wound.GetTransform()});
    RunFrames();
    const auto& droplets = burst.RequireComponent<BloodSpalshParticles>().Particles();
    ASSERT_EQ(droplets.size(), 200u);

    // A spread of 15 over the whole circle of draws turns the direction by at most about five degrees.
    float least = 180, most = -180;
    for (const BloodSpalshParticles::Particle& droplet : droplets) {
        EXPECT_NEAR(Length(droplet.velocity), 2 * 0.15f, 1e-4f);
        // The angle is signed, so droplets on the two sides of the direction count apart. An
        // unsigned angle could never bring the least below zero.
        const float turn = SignedAngle({0, 1}, droplet.velocity);
        least = std::min(least, turn);
        most = std::max(most, turn);
    }
    EXPECT_LT(most, 5.1f);
    // The outer limits keep the fan narrow; these inner ones prove that it is used on both sides,
    // so a burst that flew dead straight would fail.
    EXPECT_GT(most, 4);
    EXPECT_GT(least, -5.1f);
    EXPECT_LT(least, -4);
}

TEST_F(BloodParticlesTest, SprayAndTouchEffectsTintTheirSystemsAndDroplets) {
    const Color dark{0.3f, 0, 0.1f, 0.9f};
    struct Case {
        const char* component;
        std::vector<const char*> systems;
        // The spray hands the colour on whole, while the touch effect keeps red, green and blue
        // but puts its own alpha of 0.4 in place of 0.9.
        Color tint;
    };
    const Case cases[] = {
        {"BloodSprayParticles", {"debris1", "debris2"}, dark},
        {"BloodTouchParticles", {"mainSystem", "debris", "debris2", "trail", "underWaterPuff"}, {0.3f, 0, 0.1f, 0.4f}},
    };
    for (const Case& c : cases) {
        // The list of children is left open here. The loop adds a child for each system and a link
        // of the same name, and the last piece closes the list. Doubled braces come out of the
        // formatter as single ones.
        std::string json =
            R"({"children": [{"name": "Droplets", "components": {"BloodSpalshParticles": {"unparentAtStart": false}}})";
        std::string links = R"("bloodSpalshParticles": "@Droplets")";
        for (const char* system : c.systems) {
            json += fmt::format(R"(, {{"name": "{0}", "components": {{"ParticleSystem": {{}}}}}})", system);
            links += fmt::format(R"(, "{0}": "@{0}")", system);
        }
        json += fmt::format(R"(], "components": {{"{}": {{{}}}}}}})", c.component, links);
        SceneObject& effect = Spawn(json, {.position = Vec3(0, 3, 0)});
        RunFrames();
        // Each effect carries just one of the two components, so one of these lookups gives null
        // and is passed over.
        if (auto* spray = effect.GetComponent<BloodSprayParticles>()) spray->SetColor(dark);
        if (auto* touch = effect.GetComponent<BloodTouchParticles>()) touch->SetColor(dark);

        for (const Transform* child : effect.GetTransform().Children()) {
            if (auto* system = child->Owner().GetComponent<ParticleSystem>()) {
                EXPECT_EQ(system->startColor, c.tint) << c.component << " " << child->Owner().Name();
            }
        }
        EXPECT_EQ(Required(effect.GetComponentInChildren<BloodSpalshParticles>()).decalColourMultiplier, c.tint)
            << c.component;
    }
}

} // namespace
} // namespace yard
