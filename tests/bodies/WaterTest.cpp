/*
 * Plays out scenes with water, lava and a liquid tank in the sandbox and checks what they report,
 * play and show. The water tests begin with Pool(), which loads the map and finds the volume by a
 * point within it; what a shot or a blast leaves behind is then looked up by name with Newest().
 * The tests move time on themselves, so a value read straight after a call shows what that call
 * did at once, while volumes and delayed splashes are read after the time they need.
 */
#include <gmock/gmock.h>

#include "bodies/liquids/Liquid.h"
#include "bodies/liquids/LiquidContainerController.h"
#include "bodies/liquids/LiquidTankBehaviour.h"
#include "bodies/volumes/LavaBehaviour.h"
#include "bodies/volumes/Water.h"
#include "bodies/volumes/WaterEffects.h"
#include "devices/activation/UseSignal.h"
#include "devices/explosives/ExplosionEnabler.h"
#include "devices/weapons/Shot.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "support/sandbox/SandboxTest.h"
#include "world/World.h"

namespace yard {
namespace {

/// The pool's water is 14.5 wide and 3.5 deep, centred at (9, -2.25): its surface lies at y = -0.5.
class WaterTest : public SandboxTest {
protected:
    // The map has to be loaded and run first, because the volume is looked up by a point: (9, -2)
    // lies 1.5 below the surface, well within the sides.
    Water& Pool() {
        LoadMap("Pool");
        RunFrames();
        return Required(Water::GetWaterAtPoint({9, -2}));
    }

    // The walk goes on after a match, so the last one in walk order wins. Objects already marked
    // for destruction are passed over, and without a match the result is null.
    static SceneObject* Newest(std::string_view prefix) {
        SceneObject* found = nullptr;
        Scenes::Walk(true, [&](SceneObject& object) {
            if (object.Name().starts_with(prefix) && !object.IsPendingDestroy()) found = &object;
            return true;
        });
        return found;
    }
};

TEST_F(WaterTest, AVolumeKnowsItsInsideAndSlowsFastThingsByItsCurve) {
    Water& water = Pool();
    EXPECT_TRUE(water.IsPointInsideWater({9, -2}));
    // This point is half a unit above the surface; the next is past the right edge, at 9 + 7.25 =
    // 16.25.
    EXPECT_FALSE(water.IsPointInsideWater({9, 0}));
    EXPECT_FALSE(water.IsPointInsideWater({20, -2}));

    // Still water drags nothing; with a negative drag, the faster the less, down to a fifth.
    water.drag = -0.5f;
    EXPECT_EQ(water.GetDragFactor({0, 0}), 1);
    // At speed 2 this comes to 1.4 to the power of -0.2, about 0.935.
    EXPECT_NEAR(water.GetDragFactor({0, 2}), std::pow(1.4f, -0.5f * 0.4f), 1e-5f);
    // Speed 30 would fall below the floor of the curve, so the factor is exactly 0.2.
    EXPECT_EQ(water.GetDragFactor({30, 0}), 0.2f);
}

TEST_F(WaterTest, AnObjectIsUnderWaterWhileItIsInTheWaterAndNoLonger) {
    Pool();
    PhysicalBeh& wet = PlaceItem("Crate", {9, -1});
    // The pool begins at x = 1.75, so this crate lies far outside it at the same time as the other
    // is soaked.
    PhysicalBeh& dry = PlaceItem("Crate", {-10, 1});
    RunSeconds(1);
    EXPECT_TRUE(wet.isUnderWater);
    EXPECT_FALSE(dry.isUnderWater);

    // Each changes places: the one that leaves dries at once, the other is soaked the first time.
    wet.rigidbody->SetPosition({-12, 1});
    // Both crates move before any time passes, so one run covers leaving and entering together.
    dry.rigidbody->SetPosition({9, -1});
    RunSeconds(0.5f);
    EXPECT_FALSE(wet.isUnderWater);
    EXPECT_TRUE(dry.isUnderWater);
}

TEST_F(WaterTest, LavaIsFoundWhereItLies) {
    LoadMap("LavaPit");
    RunFrames();
    LavaBehaviour* lava = nullptr;
    EXPECT_TRUE(LavaBehaviour::TryGetLavaAtPoint({8, -2.5f}, lava));
    EXPECT_NE(lava, nullptr);
    // The same variable still holds the lava found above, so this also checks that a miss clears
    // it to null.
    EXPECT_FALSE(LavaBehaviour::TryGetLavaAtPoint({8, 5}, lava));
    EXPECT_EQ(lava, nullptr);
}

TEST_F(WaterTest, ABulletThrowsUpASplashThatSoundsByItsDamage) {
    Pool();
    // The shot is sent to the surface object, not to the water volume itself.
    SceneObject& surface = Required(Scenes::FindObject("Surface"));
    // Coming up from below, the water still flies up.
    surface.Send(Messages::kShot, Shot{.normal = {0.6f, -0.8f}, .point = {6, -0.5f}, .damage = 100});
    SceneObject& splash = Required(Newest("BulletSplash"));
    EXPECT_EQ(Vec2(splash.GetTransform().Position()), Vec2(6, -0.5f));
    // The direction (0.6, 0.8) is at about 53.13 degrees, so the splash stands at about -36.87.
    // DeltaAngle makes 323.13 count as the same angle.
    EXPECT_NEAR(DeltaAngle(splash.GetTransform().Angle(), AngleOf({0.6f, 0.8f}) - 90), 0, 1e-3f);
    // Damage 100 has to give a volume of 0.36.
    EXPECT_NEAR(splash.RequireComponent<AudioSource>().Volume(), 9.0f / 25, 1e-5f);
}

TEST_F(WaterTest, TheAmbienceGrowsAsTheCameraGoesDownIntoThePool) {
    SceneObject& ambience = Required(Pool().GetTransform().Find("Ambience")).Owner();
    // The camera stays where it is; its position is read once and the sound is placed around it.
    const Vec2 camera(Required(World::main->camera.Get()).GetTransform().Position());
    // Where the camera is in the sounding region, which is as large as the water, centred on its object.
    const struct {
        Vec2 camera;
        float volume;
    } cases[] = {
        {{0, -1.75f}, 0},         // on the bottom edge
        {{0, 0}, 1},              // halfway down: (20 - 0) x 0.25, at most 1
        {{-26.75f, 1.75f}, 0.5f}, // 19.5 to the left at the surface
        {{0, 40}, 0},             // out of earshot
    };
    for (const auto& c : cases) {
        // Subtracting the wanted offset puts the camera at that offset from the sound. For -26.75
        // the object goes 26.75 to the right; half the width is 7.25, so the camera is 19.5 beyond
        // the left edge, and 0.5 is left of the 20 units of earshot.
        ambience.GetTransform().SetPosition(camera - c.camera);
        RunFrames();
        EXPECT_NEAR(ambience.RequireComponent<AudioSource>().Volume(), c.volume, 1e-3f)
            << c.camera.x << ", " << c.camera.y;
    }
}

TEST_F(WaterTest, ABlastUnderWaterSplashesAtTheSurfaceALittleLaterUnlessItIsTooDeep) {
    Pool();
    // The blast is at y = -3.5 under a surface at -0.5, so it is 3 deep, well under the limit of 7
    // checked below.
    ExplosionEnabler::Explode(
        {.fragmentationRayCount = 0, .position = Vec3(9, -3.5f, 0), .range = 4, .createParticlesAndSound = true});
    SceneObject& blast = Required(Newest("UnderwaterExplosion"));
    const auto& effect = blast.RequireComponent<UnderwaterExplosionBehaviour>();
    EXPECT_FLOAT_EQ(effect.givenTop, -0.5f);
    EXPECT_FLOAT_EQ(effect.maxDistanceToSurface, 7);
    ParticleSystem& splash = Required(effect.splash.Get());
    // The splash is found at the surface only after a frame has run, though the blast is below it.
    RunFrames();
    EXPECT_FLOAT_EQ(splash.GetTransform().Position().y, -0.5f);
    RunSeconds(0.05f);
    EXPECT_TRUE(splash.IsPlaying()) << "after 0.03 s for a blast 3 deep";

    // This one is made by hand, away from the pool, so that its surface and limit can be chosen
    // before its first frame. It lies 30 below the given top, beyond the limit of 25.
    SceneObject& deep = Instantiate(Resources::LoadTemplate("Prefabs/UnderwaterExplosion"), Vec3(9, -40, 0), 0);
    auto& deepEffect = deep.RequireComponent<UnderwaterExplosionBehaviour>();
    deepEffect.givenTop = -10;
    deepEffect.maxDistanceToSurface = 25;
    // At the pace of the first blast, 0.01 s for each unit, 30 units would take 0.3 s, so half a
    // second is long enough to show that no splash comes.
    RunSeconds(0.5f);
    EXPECT_FALSE(Required(deepEffect.splash.Get()).IsPlaying());
}

TEST_F(WaterTest, ATankSloshesWhenItIsKnockedAndShowsItsMode) {
    PhysicalBeh& vessel = PlaceItem("Tank", {0, 1});
    RunSeconds(1);
    auto& tank = vessel.RequireComponent<LiquidTankBehaviour>();
    auto& contents = Required(vessel.Owner().GetComponentInChildren<LiquidContainerController>());
    const AudioSource& sloshing = Required(contents.sloshingSource.Get());
    EXPECT_EQ(sloshing.Volume(), 0) << "empty";

    tank.AddLiquid(*Liquid::GetLiquid(LiquidType::Oil), 7);
    RunSeconds(1);
    // Seven units fill half of the tank, so it holds 14.
    EXPECT_FLOAT_EQ(contents.fillPercentage, 0.5f);
    EXPECT_EQ(contents.GetColor(), tank.GetComputedColor());
    const auto& renderer = contents.RequireComponent<SpriteRenderer>();
    // The values are copied, since the renderer's array is read again after the knock and has to
    // be compared with how it was at rest.
    const std::vector<Vec4> settled(renderer.properties.GetVectorArray("_Particles").begin(),
                                    renderer.properties.GetVectorArray("_Particles").end());
    ASSERT_EQ(settled.size(), 16u);

    vessel.rigidbody->SetVelocity({6, 0});
    RunSeconds(0.1f);
    // Turning the vessel round at full speed is the knock; the short run after it leaves the
    // liquid no time to settle.
    vessel.rigidbody->SetVelocity({-6, 0});
    RunSeconds(0.2f);
    EXPECT_GT(sloshing.Volume(), 0);
    const auto moved = renderer.properties.GetVectorArray("_Particles");
    EXPECT_FALSE(std::ranges::equal(moved, settled)) << "the surface lags behind the vessel";

    const WorldText& label = Required(tank.modeDisplay.Get());
    // The label is read with no frame in between, so changing the mode has to write the text at
    // once. Two steps forward and two back must end at idle.
    tank.NextMode();
    EXPECT_EQ(label.text, "DRAIN");
    tank.NextMode();
    EXPECT_EQ(label.text, "PUSH");
    tank.PreviousMode();
    tank.PreviousMode();
    EXPECT_EQ(tank.mode, LiquidTankBehaviour::TankMode::Idle);
    EXPECT_EQ(label.text, "IDLE");
}

} // namespace
} // namespace yard
