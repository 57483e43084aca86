/*
 * Checks three object pools by letting them copy one Bullet asset whose component notes the
 * callbacks it receives. The tests take units, give them back, and then read the notes to see
 * which callbacks came and in what order. The notes sit in one static string that the copies
 * share, so the fixture clears it first and reading it empties it. Starting and destroying objects
 * show their effect after frames have run, which is why RunFrames stands between many steps and
 * their checks.
 */
#include "FrameworkTest.h"
#include "framework/pools/NamedPool.h"
#include "framework/pools/ObjectPoolController.h"
#include "framework/pools/ObsoletePool.h"
#include "framework/pools/PoolableObject.h"
#include "framework/pools/RegisteredComponent.h"

namespace yard {
namespace {

/// Notes whatever any of the pools tells it.
struct PoolGuest : RegisteredComponent, IPoolRestorable, Obsolete::IPoolCallback {
    // Static because the pools make the copies themselves, so a test has no instance to ask
    // beforehand. The callbacks append a word with a trailing space, which makes a missing,
    // doubled or misplaced call show up in one string comparison.
    static inline std::string heard;

    static void Describe(TypeBuilder<PoolGuest>& type) {
        type.Base<RegisteredComponent>();
        type.Method("OnStart", &PoolGuest::OnStart);
        type.Method("OnPoolableObjectActivated", &PoolGuest::OnPop);
        type.Method("OnPoolableObjectDeactivated", &PoolGuest::OnPush);
        // Farewell overrides nothing, unlike the three methods above, so this registered name is
        // what connects it to the message.
        type.Method("OnPoolableInstanceDestroy", &PoolGuest::Farewell);
    }
    void OnStart() override { heard += "start "; }
    void Restore() override { heard += "restore "; }
    void OnCreateFromPool() override { heard += "from "; }
    void OnReturnToPool() override { heard += "to "; }
    void OnPop() override { heard += "out "; }
    void OnPush() override { heard += "in "; }
    void Farewell() { heard += "gone "; }
};

class PoolsTest : public FrameworkTest {
protected:
    PoolsTest() {
        TypeRegistry::Global().Add<PoolGuest>();
        PoolGuest::heard.clear();
    }

    // Without an argument the asset carries no PoolableObject at all; other text is pasted in as
    // that component's JSON. Passing {"preloadCount": 1} gives components PoolGuest: {} and
    // PoolableObject: {"preloadCount": 1}. The same file is written again on a second call.
    SceneObject& Template(const std::string& poolable = "null") {
        const std::string extra = poolable == "null" ? "" : R"(, "PoolableObject": )" + poolable;
        WriteAsset("Bullet.json", R"({"components": {"PoolGuest": {})" + extra + "}}");
        return Resources::LoadTemplate("Bullet");
    }
    // Taking the string also empties it, so an expectation covers just what happened since the
    // previous call.
    static std::string Heard() { return std::exchange(PoolGuest::heard, {}); }
};

TEST_F(PoolsTest, ANamedPoolReusesItsOldestIdleUnit) {
    SceneObject& bullet = Template();
    auto& pool = General::Pool::PoolManager::Instance().Pool();
    SceneObject* first = pool.TakeSceneObject(bullet);
    SceneObject* second = pool.TakeSceneObject(bullet);
    EXPECT_EQ(first->GetTransform().Parent()->ObjectName(), "Work");

    // The && runs these from left to right, so second has been idle longest. Restoring first twice
    // still answers true, but the string below holds two words, not three: the repeat triggers no
    // callback.
    EXPECT_TRUE(pool.Restore(second) && pool.Restore(first) && pool.Restore(first));
    // The template was not handed out by the pool, so it is refused.
    EXPECT_FALSE(pool.Restore(&bullet));
    EXPECT_EQ(Heard(), "restore restore ");
    EXPECT_FALSE(first->ActiveInHierarchy());
    // Idle units queue up: second went back before first and comes out first. The count below
    // stays at 2 because nothing new had to be made.
    EXPECT_EQ(pool.TakeSceneObject(bullet), second);
    EXPECT_TRUE(second->ActiveInHierarchy());
    EXPECT_EQ(pool.CreatedCount(), 2);

    const std::string key = "plain";
    // A bare key has no template to copy from, so no scene object comes back; the same key still
    // serves plain objects, which the pool can construct itself.
    EXPECT_FALSE(pool.TakeSceneObject(key));
    const auto numbers = pool.TakeObject<std::vector<int>>(key);
    pool.Restore(numbers.get());
    EXPECT_EQ(pool.TakeObject<std::vector<int>>(key), numbers);
}

TEST_F(PoolsTest, ANamedPoolStaysWhileAUnitIsOut) {
    SceneObject& bullet = Template();
    auto& manager = General::Pool::PoolManager::Instance();
    auto& pool = manager.MakePool("Shots");
    // A Ref turns false once its object is destroyed, so the two show which unit survived the
    // clearing.
    const Ref out = pool.TakeSceneObject(bullet), idle = pool.TakeSceneObject(bullet);
    pool.Restore(idle.Get());

    // With false, the idle unit is destroyed, but the one in use stays and keeps the pool
    // registered. With true, further down, both the unit in use and the pool go.
    manager.ClearPool("Shots", false);
    RunFrames();
    EXPECT_TRUE(out && !idle && manager.GetPool("Shots"));
    manager.ClearPool("Shots", true);
    RunFrames();
    EXPECT_TRUE(!out && !manager.GetPool("Shots"));
}

TEST_F(PoolsTest, AReusedInstanceLivesItsLifeAgain) {
    UseDebugBuild();
    SceneObject& bullet = Template(R"({"sendPoolableActivateDeactivateMessages": true})");
    SceneObject& shot = ObjectPoolController::Instantiate(bullet);
    // Taken during the first life of the instance; after the instance has been pooled and reused
    // it must no longer resolve, although the component is the very same object.
    PoolableReference reference(shot.GetComponent<PoolGuest>());
    RunFrames();
    EXPECT_EQ(Heard(), "out start ");
    EXPECT_THAT(RegisteredComponentController::GetAllOfType<RegisteredComponent>(), ElementsAre(reference.Get()));

    ObjectPoolController::Destroy(shot);
    // The second call finds the instance already pooled and does nothing, so "in " is heard once.
    ObjectPoolController::Destroy(shot);
    EXPECT_EQ(Heard(), "in ");
    EXPECT_EQ(shot.Path(), "POOL:Bullet/Bullet(Clone)");
    // An idle instance is also dropped from the component registry, and it is listed again after
    // reuse.
    EXPECT_THAT(RegisteredComponentController::GetAllOfType<PoolGuest>(), IsEmpty());

    EXPECT_EQ(&ObjectPoolController::Instantiate(bullet, {1, 2, 0}, 30), &shot);
    EXPECT_EQ(shot.GetTransform().Position(), Vec3(1, 2, 0));
    EXPECT_EQ(RegisteredComponentController::GetAllOfType<PoolGuest>().size(), 1u);
    EXPECT_FALSE(reference.Get()) << "it was taken before the instance went back";
    // Plain destruction, not a return to the pool: "gone " is heard and "in " is not.
    Destroy(shot);
    RunFrames();
    // On reuse "start " comes before "out ", the reverse of the first life, where the start waited
    // for a frame. That frame adds no second start here.
    EXPECT_EQ(Heard(), "start out gone ");
    EXPECT_FALSE(Logged("in pairs"));
}

TEST_F(PoolsTest, BeyondItsSizeATemplatePoolHandsOutOrdinaryObjects) {
    // Of the three objects taken below, the first is the preloaded one, the second fills the pool
    // up to its size of 2, and the third is an ordinary object outside it.
    SceneObject& bullet = Template(R"({"maxPoolSize": 2, "preloadCount": 1})");
    ObjectPoolController::Preload(bullet);
    std::vector<Ref<SceneObject>> shots;
    for (int i = 0; i < 3; ++i) shots.push_back(ObjectPoolController::Instantiate(bullet));
    EXPECT_TRUE(shots[0]->GetComponent<PoolableObject>()->WasPreloaded());

    SceneObject& holder = SceneObject::Create("Holder");
    // A pooled object hung under an ordinary one must survive when that parent is destroyed
    // through the controller; shots[0] is still used after the frames.
    shots[0]->GetTransform().SetParent(&holder.GetTransform());
    ObjectPoolController::Destroy(holder);
    // Being outside the pool, this one is really destroyed, so its Ref is empty at the end.
    ObjectPoolController::Destroy(*shots[2]);
    // Called on one member, this also covers the other pooled copies of the same template.
    shots[1]->GetComponent<PoolableObject>()->DeactivateAllPoolableObjectsOfMyKind();
    RunFrames();
    EXPECT_FALSE(shots[0]->ActiveInHierarchy() || shots[1]->ActiveInHierarchy());
    EXPECT_FALSE(shots[2]);
}

TEST_F(PoolsTest, TheObsoletePoolClonesAndTakesBack) {
    using namespace Obsolete;
    SceneObject& bullet = Template();
    // The callback given here runs before the pool's own notifications, so it can prepare the
    // object first. "start " is missing until a frame has run.
    SceneObject& shot = ObjectPoolHelper::Clone(bullet, true, [](SceneObject&) { PoolGuest::heard += "pre "; });
    EXPECT_EQ(Heard(), "pre from out ");
    RunFrames();
    ObjectPoolHelper::ReturnToPool(shot);
    // Returning twice is heard once, as "to in ".
    ObjectPoolHelper::ReturnToPool(shot);
    EXPECT_EQ(Heard(), "start to in ");
    EXPECT_EQ(shot.Path(), "PoolManager/BulletPool/Bullet");
    EXPECT_EQ(&ObjectPoolHelper::Clone(bullet, true), &shot);

    // With false the clone belongs to no pool, so returning it destroys it instead of storing it.
    const Ref plain = &ObjectPoolHelper::Clone(bullet, false);
    ObjectPoolHelper::ReturnToPool(*plain);
    RunFrames();
    EXPECT_FALSE(plain);
}

TEST_F(PoolsTest, PlacedObsoletePoolsRegisterAndFillThemselves) {
    SceneObject& bullet = Template();
    Spawn(R"({"components": {"Obsolete.PoolManager": {}}, "children": [
        {"name": "Shots", "components": {"Obsolete.ObjectPool": {"template": "Bullet", "preInstantiateCount": 1}}}]})");
    RunFrames();
    auto& pool = Required(Obsolete::PoolManager::Instance().FindPool(bullet));
    // The count of 1 in the scene text supplies this unit. Pop takes what is stored and makes
    // nothing new, so the second call comes back empty.
    EXPECT_TRUE(pool.Pop());
    EXPECT_FALSE(pool.Pop());
}

} // namespace
} // namespace yard
