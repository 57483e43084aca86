/*
 * Tests object pools on two levels: the plain template pool through a small pool of integers, and
 * the scene object pools through PoolGenerator and ObjectPoolBehaviour. The fixture creates the
 * generator and a template whose instances go back by themselves after one second, so a test
 * spawns, lets time pass and looks at what the next request yields. A probe component on that
 * template records the pool messages in order. The last test goes through the impact effects,
 * which take one template tagged Poolable and one without the tag.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "world/Messages.h"
#include "world/WorldSupportTypes.h"
#include "world/physical/ImpactProperties.h"
#include "world/pools/Pool.h"
#include "world/pools/PoolGenerator.h"
#include "world/pools/PoolRiders.h"

namespace yard {
namespace {

using ::testing::ElementsAre;

/// Notes the pool messages that reach it.
class PoolProbe final : public Component,
                        public Messages::IOnPoolableInitialised,
                        public Messages::IOnPoolableReinitialised {
public:
    // Never cleared, so a reused instance still holds the entries of its earlier use.
    std::vector<std::string> heard;

    static void Describe(TypeBuilder<PoolProbe>& type) {
        type.Method(Messages::kOnPoolableInitialised, &PoolProbe::OnPoolableInitialised);
        type.Method(Messages::kOnPoolableReinitialised, &PoolProbe::OnPoolableReinitialised);
    }
    void OnPoolableInitialised(Ref<ObjectPoolBehaviour> /*pool*/) override { heard.emplace_back("initialised"); }
    void OnPoolableReinitialised(Ref<ObjectPoolBehaviour> /*pool*/) override { heard.emplace_back("reinitialised"); }
};

// Numbers its objects from 1 in the order they are made and lends -1 beyond capacity, so the value
// behind a handle tells where it came from.
class Counted final : public sandbox::Pool<int> {
public:
    using Pool::Pool;

private:
    Handle CreateFresh() override { return std::make_shared<int>(++_made); }
    void ResetObjectForNextUse(int& /*object*/) override {}
    Handle GetOverCapacityFallback() override { return std::make_shared<int>(-1); }

    int _made = 0;
};

class PoolsTest : public EngineTest {
protected:
    // The types are registered before the template is parsed, because its JSON names the
    // components by type name.
    PoolsTest() {
        RegisterWorldSupportTypes(TypeRegistry::Global());
        TypeRegistry::Global().Add<PoolProbe>();
        SceneObject::Create("Generator").AddComponent<PoolGenerator>();
        effect = &Resources::ParseTemplate(
            R"({"name": "Puff", "tag": "Poolable", "components": {"PoolProbe": {}, "PoolableSizeHelper": {},
                "ReturnToPoolAfterTime": {"life": 1}}})");
    }

    SceneObject* effect = nullptr;
};

TEST_F(PoolsTest, PlainPoolsLendTheLastReturnedFirstAndFallBackBeyondCapacity) {
    Counted pool(2);
    auto first = pool.RequestObject();
    EXPECT_EQ(pool.CreatedAmount(), 1);
    auto second = pool.RequestObject();
    pool.ReturnToPool(first);
    pool.ReturnToPool(second);
    // Returned as first, then second, and lent as second, then first: the pool works as a stack.
    EXPECT_EQ(pool.RequestObject(), second);
    EXPECT_EQ(pool.RequestObject(), first);
    EXPECT_EQ(pool.AmountInUse(), 2);

    // Both objects are out again, which uses up the capacity of 2, so this third request gets the
    // fallback and a logged message.
    auto fallback = pool.RequestObject();
    EXPECT_EQ(*fallback, -1);
    EXPECT_TRUE(Logged("MaximumCapacity is too low"));
    // The fallback was never counted as in use. Handing it back is reported as a double return and
    // leaves the count at 2.
    pool.ReturnToPool(fallback);
    EXPECT_TRUE(Logged("already in the pool"));
    EXPECT_EQ(pool.AmountInUse(), 2);
}

TEST_F(PoolsTest, ReusedInstancesHearBothMessagesAndGetTheirScaleBack) {
    SceneObject& fresh = PoolGenerator::Spawn(*effect, {1, 2});
    EXPECT_THAT(fresh.RequireComponent<PoolProbe>().heard, ElementsAre("initialised"));
    EXPECT_EQ(Vec2(fresh.GetTransform().Position()), Vec2(1, 2));
    // Changed while the instance is out, to see whether the scale survives the trip through the
    // pool.
    fresh.GetTransform().SetLocalScale(Vec2(3, 3));

    // The template's life is 1 second, so 1.1 seconds is enough for the instance to go back and be
    // switched off.
    RunSeconds(1.1f);
    EXPECT_FALSE(fresh.ActiveSelf());
    SceneObject& reused = PoolGenerator::Spawn(*effect, {5, 0});
    EXPECT_EQ(&reused, &fresh);
    EXPECT_TRUE(reused.ActiveSelf());
    // The first entry is from the first spawn. The second spawn adds two more: a reused instance
    // hears the initialising message again, followed by the one for reuse.
    EXPECT_THAT(reused.RequireComponent<PoolProbe>().heard, ElementsAre("initialised", "initialised", "reinitialised"));
    // PoolableSizeHelper has undone the 3 set above. The spark of the impact test has no such
    // helper and keeps its changed scale.
    EXPECT_EQ(reused.GetTransform().LocalScale().x, 1);
}

TEST_F(PoolsTest, AnIdlePoolEmptiesOnlyOnceEveryInstanceIsBack) {
    std::vector<Ref<SceneObject>> out;
    // Nothing is returned during the loop, so no request can be served by reuse and the pool has
    // to grow to 300.
    for (int i = 0; i < 300; ++i) out.emplace_back(PoolGenerator::instance->RequestTemplate(*effect, {}));
    EXPECT_TRUE(std::ranges::all_of(out, [](const Ref<SceneObject>& object) { return object != nullptr; }));
    // The pools are children of the generator. A single template has been requested so far, so the
    // first child is its pool.
    ObjectPoolBehaviour& pool =
        Required(PoolGenerator::instance->GetTransform().Child(0).Owner().GetComponent<ObjectPoolBehaviour>());
    EXPECT_EQ(pool.GetGetPoolSize(), 300);

    SceneObject& kept = *out.back();
    // A life of 1000 seconds outlasts the 310 run here, so this instance stays out while the other
    // 299 go back. The pool keeps all of those as long as one is missing.
    kept.RequireComponent<ReturnToPoolAfterTime>().life = 1000;
    RunSeconds(310);
    EXPECT_EQ(pool.GetGetInactivePoolSize(), 299);
    EXPECT_TRUE(kept.ActiveSelf());

    // With the last instance back, two frames are enough for the long idle pool to destroy
    // everything. The references held in the list then read as null.
    pool.Return(&kept);
    RunFrames(2);
    EXPECT_EQ(pool.GetGetPoolSize(), 0);
    EXPECT_FALSE(out.front());
    // The generator still serves the template after its pool has emptied. The instance carries a
    // KelpPoolableBehaviour, which the template's JSON does not list.
    EXPECT_NE(PoolGenerator::Spawn(*effect, {}).GetComponent<KelpPoolableBehaviour>(), nullptr);
}

TEST_F(PoolsTest, ForeignObjectsAndALimitAreRefusedWithAnError) {
    SceneObject& holder = SceneObject::Create("Limited");
    // The callback fills in the template and the limit while the component is being added, before
    // the first request.
    auto& pool = holder.AddComponent<ObjectPoolBehaviour>([&](ObjectPoolBehaviour& made) {
        made.objectTemplate = effect;
        made.usePoolSizeLimit = true;
        made.maxPoolSize = 1;
    });
    // The first request takes the only place. The second gets null and the first of the two errors
    // expected below; the stranger's return gives the other.
    EXPECT_NE(pool.Request({}), nullptr);
    EXPECT_EQ(pool.Request({}), nullptr);
    pool.Return(&SceneObject::Create("Stranger"));
    EXPECT_THAT(TakeErrors(), ElementsAre("pool overwhelmed", "Invalid object being returned to the pool"));
}

TEST_F(PoolsTest, ImpactEffectsScaleWhatTheyTakeAndAPlainPoolCompoundsIt) {
    SceneObject& spark = Resources::ParseTemplate(R"({"name": "Spark", "tag": "Poolable",
        "components": {"ReturnToPoolAfterTime": {"life": 0.1}}})");
    SceneObject& dust = Resources::ParseTemplate(R"({"name": "Dust"})");
    const ImpactData impact{.vfxUsing = ImpactData::UsingType::All, .vfxes = {&spark, &dust}};
    ImpactPropertiesExtensions::CreateImpactEffect(impact, {1, 1}, 30, 2);
    // Longer than the spark's life of 0.1 seconds, so the second effect reuses the same spark. The
    // dust has nothing that takes it back, so the second effect adds another one.
    RunSeconds(0.2f);
    ImpactPropertiesExtensions::CreateImpactEffect(impact, {1, 1}, 30, 2);

    std::vector<float> sparkScales, dustScales;
    Scenes::Walk(false, [&](SceneObject& object) {
        const Transform& transform = object.GetTransform();
        if (object.Name() == "Spark(Clone)") sparkScales.push_back(transform.LocalScale().x);
        if (object.Name() == "Dust(Clone)") {
            dustScales.push_back(transform.LocalScale().x);
            EXPECT_FLOAT_EQ(transform.Angle(), 30);
        }
        return true;
    });
    // The spark came back from its pool without a size helper, so its scale doubled twice.
    EXPECT_THAT(sparkScales, ElementsAre(4));
    // Two separate instances, each scaled once from 1 to 2.
    EXPECT_THAT(dustScales, ElementsAre(2, 2));
    ImpactPropertiesExtensions::CreateImpactEffect({.vfxUsing = ImpactData::UsingType::None, .vfxes = {&dust}}, {}, 0);
}

} // namespace
} // namespace yard
