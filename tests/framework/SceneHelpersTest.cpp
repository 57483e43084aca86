/*
 * Checks the scene, transform and widget helpers on a small tree, Root over Hidden over Leaf, in
 * which Hidden is switched off. The inactive middle object separates helpers that look at inactive
 * objects from those that skip them. The later tests cover scaling, a collider that follows its
 * rectangle, and drawing a tree at another place, which is checked on screenshot pixels.
 */
#include "FrameworkTest.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Batch.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/RectTransform.h"
#include "framework/helpers/Box2dColliderScaler.h"
#include "framework/helpers/EngineClassesExtension.h"
#include "framework/helpers/MaterialExtension.h"
#include "framework/helpers/SceneObjectExtension.h"
#include "framework/helpers/TransformExtension.h"
#include "framework/logging/CustomGUI.h"

namespace yard {
namespace {

struct Mark : Component {};

class SceneHelpersTest : public FrameworkTest {
protected:
    // The three members are built in this order, since a child needs its parent's transform. Leaf
    // is itself switched on but inactive in the hierarchy through Hidden.
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& hidden = SceneObject::Create("Hidden", &root.GetTransform());
    SceneObject& leaf = SceneObject::Create("Leaf", &hidden.GetTransform());

    SceneHelpersTest() { hidden.SetActive(false); }
};

TEST_F(SceneHelpersTest, LayersReachInactiveDescendants) {
    auto& renderer = leaf.AddComponent<MeshRenderer>();
    // Given a value beforehand to show that setting the sorting layer leaves the order alone.
    renderer.sortingOrder = 4;
    SceneObjectExtension::SetLayerRecursively(root, 5);
    SceneObjectExtension::SetSortingLayerRecursively(root, SortingLayer{1});
    EXPECT_EQ(leaf.Layer(), 5);
    EXPECT_EQ(renderer.sortingLayer, SortingLayer(1));
    EXPECT_EQ(renderer.sortingOrder, 4);
    EXPECT_EQ(TransformExtension::FullTransformName(&leaf.GetTransform()), "/Root/Hidden/Leaf");
}

TEST_F(SceneHelpersTest, SearchesDifferInWhatTheySkip) {
    using namespace SceneObjectExtension;
    Ref<Mark> cached;
    // Hidden has no Mark yet, so the call adds one. The second Mark added next lets the searches
    // prove that they return the first.
    Mark& inHidden = GetRequiredComponent(hidden, cached);
    hidden.AddComponent<Mark>();
    Mark* found = nullptr;
    // This search skips the inactive branch and fails, while the Find versions below look into it.
    EXPECT_FALSE(TryGetComponentInChildren(root, found));
    EXPECT_EQ(FindComponentInChildren<Mark>(&root), &inHidden);
    EXPECT_EQ(FindComponentInParent<Mark>(leaf), &inHidden);
    EXPECT_EQ(EngineClassesExtension::GetRootComponent<Mark>(&Scenes::Active()), &inHidden);

    Mark& inRoot = root.AddComponent<Mark>();
    // Starts above leaf and passes over the inactive Hidden, although that is nearer and has a
    // Mark. From root there is nothing above, and its own Mark does not count.
    EXPECT_EQ(GetComponentOnlyInParent<Mark>(leaf), &inRoot);
    EXPECT_FALSE(GetComponentOnlyInParent(root, TypeOf<Mark>()));
    std::vector<Mark*> all;
    FindComponentsInChildren(root, all);
    // Hidden has two Marks but contributes just its first: the search takes one per object.
    EXPECT_THAT(all, ElementsAre(&inRoot, &inHidden));
}

TEST_F(SceneHelpersTest, ResetsKeepTheDepthAndScalesCountInTheWorld) {
    Transform& t = hidden.GetTransform();
    t.SetLocalPosition(Vec3(1, 2, 3));
    EngineClassesExtension::LocalReset(t);
    EXPECT_EQ(t.LocalPosition(), Vec3(0, 0, 3));

    // The local scale is the wanted world scale divided by the parent's: 1 / -2 = -0.5 and 1 / 4 =
    // 0.25. The zero on y cannot be divided by, so the largest float stands in for infinity.
    root.GetTransform().SetLocalScale(Vec3(-2, 0, 4));
    EngineClassesExtension::SetGlobalScale(t, 1, 1, 1);
    EXPECT_EQ(t.LocalScale(), Vec3(-0.5f, std::numeric_limits<float>::max(), 0.25f));
}

TEST_F(SceneHelpersTest, AColliderFollowsItsRectangle) {
    root.AddComponent<RectTransform>().SetSize({40, 20});
    SceneObject& panel = SceneObject::Create("Panel", &root.GetTransform());
    // With the pivot in the corner, the centre of the 40 by 20 rectangle lies at (20, 10), which
    // is the offset the collider must get.
    panel.AddComponent<RectTransform>().SetPivot({0, 0});
    auto& collider = panel.AddComponent<BoxCollider>();
    panel.AddComponent<Box2dColliderScaler>();
    EngineClassesExtension::FillParent(panel.GetTransform());
    RunFrames();
    EXPECT_EQ(collider.Size(), Vec2(40, 20));
    EXPECT_EQ(collider.Offset(), Vec2(20, 10));
}

TEST_F(SceneHelpersTest, TheDebugOverlayCanDrawAnObjectElsewhere) {
    Display::Open({.mode = DisplayMode::Offscreen});
    auto& renderer = leaf.AddComponent<MeshRenderer>();
    renderer.material = std::make_shared<Material>();
    renderer.mesh = std::make_shared<Mesh>();
    renderer.mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    renderer.mesh->parts = {{0, 1, 2}};
    leaf.GetTransform().SetLocalPosition(Vec2(200, 0));

    UseDebugBuild();
    StartFramework();
    // Leaf's position of 200 is added unscaled to 100, while the mesh is scaled by 50 and turned
    // by 90 degrees. Its corners land at (300, 100), (300, 150) and (250, 100), so (290, 110) is
    // inside and (310, 110) outside. Unturned, it would be the other way round.
    CustomGUI::OnDebugGUI() += [&](Batch&) { SceneObjectExtension::Render(root, {100, 100, 0}, 90, Vec3(50)); };
    const auto redAt = [](int x, int y) { return Graphics::Screenshot().Pixel(x, y).r; };
    EXPECT_EQ(redAt(290, 110), 0);

    Input::SetMode(InputMode::Mouse);
    // The overlay draws nothing until the right button has been held for a few frames, hence the
    // dark pixel before and the lit one after.
    InputFeed::KeyDown(KeyCode::MouseRight);
    RunFrames(4);
    EXPECT_GT(redAt(290, 110), 0);
    EXPECT_EQ(redAt(310, 110), 0);
}

} // namespace
} // namespace yard
