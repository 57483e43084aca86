#include <gmock/gmock.h>

#include "bodies/BodiesTypes.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviourManager.h"
#include "bodies/limbs/ConnectedNode.h"
#include "devices/machines/SentryTurretBehaviour.h"
#include "devices/weapons/Firearm.h"
#include "support/sandbox/SandboxTest.h"

namespace yard {
namespace {

class SentryTurretTest : public SandboxTest {
public:
    void Configure(ContainerBuilder& builder) override {
        SandboxTest::Configure(builder);
        builder.RegisterLoopEntry<BodyPartBehaviourManager>();
        builder.RegisterLoopEntry<ConnectedNodesController>();
    }

protected:
    void SetUp() override {
        RegisterBodiesTypes(TypeRegistry::Global());
        SandboxTest::SetUp();
    }
};

TEST_F(SentryTurretTest, ATurretThatSeesALivingBuddyFiresAfterASecondAndThenEveryFewSteps) {
    SceneObject& turret = Place("Prefabs/Items/SentryTurret", {-3, 0.32f});
    RunSeconds(0.5f);
    auto& brain = *turret.GetComponentInChildren<SentryTurretBehaviour>();
    auto& gun = *turret.GetComponentInChildren<Firearm>();
    ASSERT_EQ(brain.state, SentryTurretAIState::Idle);

    Place("Prefabs/Characters/Buddy", {1, 0.4f});
    ASSERT_TRUE(RunUntil([&] { return brain.state == SentryTurretAIState::Firing; }, 2));
    RunSeconds(0.9f);
    EXPECT_EQ(gun.ShotIndex(), 0) << "it takes a second to aim";
    RunSeconds(1.5f);
    // A shot at least every 0.15 s from the first, which came after the first second
    EXPECT_GE(gun.ShotIndex(), 4);
    EXPECT_LE(gun.ShotIndex(), 12);
}

} // namespace
} // namespace yard
