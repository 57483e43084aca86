/*
 * Checks how marks on a surface are spaced, counted, drawn and cleared. The first two tests go
 * through DecalController, which hangs each accepted mark as a child sprite in a masked container
 * under the target. The third sends marks as messages to PresentationForDecal, which writes them
 * into a ring of shader properties instead. The last reads the static table of kinds and its
 * sprite cache. The fixture registers the component types in its constructor, before a test spawns
 * objects from JSON that names them.
 */
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/preferences/PreferencesManager.h"
#include "support/EngineTest.h"
#include "world/WorldSupportTypes.h"
#include "world/decals/DecalController.h"
#include "world/decals/PresentationForDecal.h"

namespace yard {
namespace {

class DecalsTest : public EngineTest {
protected:
    DecalsTest() {
        RegisterWorldSupportTypes(TypeRegistry::Global());
        blood = Resources::Load<DecalData>("Decals/HumanBlood");
        scorch = Resources::Load<DecalData>("Decals/BlastMark");
    }

    /// A crate-sized sprite with a controller for blood.
    DecalController& Target() {
        SceneObject& target =
            Spawn(R"({"components": {"SpriteRenderer": {"sprite": "Sprites/Maps/Square", "sortingOrder": 5},
                                      "DecalController": {"decalData": "Decals/HumanBlood"}}})");
        return target.RequireComponent<DecalController>();
    }
    // Children waiting to be destroyed are passed over, because a cleared container stays listed
    // under its parent until the frame has run.
    static SceneObject* Container(const DecalController& decals) {
        for (Transform* child : decals.GetTransform().Children()) {
            if (!child->Owner().IsPendingDestroy()) return &child->Owner();
        }
        return nullptr;
    }

    std::shared_ptr<DecalData> blood, scorch;
};

TEST_F(DecalsTest, MarksKeepTheirDistanceAndTheirKind) {
    DecalController& decals = Target();
    ASSERT_FLOAT_EQ(blood->ignoreRadius, 0.2f);
    decals.Decal({blood, {0, 0}});
    // At 0.19 from the first mark this lies within the ignore radius of 0.2 and is dropped. The
    // next one is 0.4 away but of another kind than the controller's, so the count stays at 1.
    decals.Decal({blood, {0.19f, 0}});
    decals.Decal({scorch, {-0.4f, 0}});
    EXPECT_EQ(decals.Count(), 1);
    decals.Decal({blood, {0.25f, 0}});
    EXPECT_EQ(decals.Count(), 2);

    SceneObject& holder = Required(Container(decals));
    EXPECT_EQ(holder.RequireComponent<SpriteMask>().sprite, decals.RequireComponent<SpriteRenderer>().sprite);
    const auto& mark = holder.GetTransform().Child(0).Owner().RequireComponent<SpriteRenderer>();
    EXPECT_EQ(mark.maskInteraction, MaskInteraction::Inside);
    // One above the target's own order of 5, so that the mark is drawn over the sprite it sits on.
    EXPECT_EQ(mark.sortingOrder, 6);
    EXPECT_TRUE(holder.GetTransform().Child(0).Owner().IsStatic());

    PreferencesManager::Current().decals = false;
    // This mark is 0.35 from its nearest neighbour and would be accepted by distance, so only the
    // preference can keep the count at 2.
    decals.Decal({blood, {0.6f, 0}});
    EXPECT_EQ(decals.Count(), 2);
    PreferencesManager::Current().decals = true;
    // A requested size of 0.01 is raised to the floor of 0.05.
    EXPECT_EQ(DecalAdditionalData(blood, {}, 0.01f).size, 0.05f);
}

TEST_F(DecalsTest, AMarkInTheFrameOfAClearGetsAFreshContainer) {
    DecalController& decals = Target();
    decals.Decal({blood, {0, 0}});
    // Held as a Ref so that the check after the frame can see that the object is gone.
    const Ref<SceneObject> first = Container(decals);
    decals.Clear();
    // The same spot as before the clear: it is accepted only if the old mark has already been
    // forgotten, although its container still exists.
    decals.Decal({blood, {0, 0}});
    EXPECT_EQ(decals.Count(), 1);
    RunFrames();
    EXPECT_FALSE(first);
    SceneObject* second = Container(decals);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetTransform().ChildCount(), 1);
    decals.Decal({blood, {0.5f, 0}});
    EXPECT_EQ(second->GetTransform().ChildCount(), 2);
}

TEST_F(DecalsTest, TheShaderRingKeepsTheLatestThirtyTwo) {
    SceneObject& parent = Spawn(R"({"components": {"SpriteRenderer": {"sprite": "Sprites/Maps/Square"},
        "PresentationForDecalController": {}},
        "children": [{"name": "Marks", "components": {"PresentationForDecal": {"decalType": "Decals/HumanBlood"}}}]})");
    RunFrames();
    const auto& presentation = *parent.GetComponentInChildren<PresentationForDecal>();
    EXPECT_EQ(presentation.ObjectName(), "Decal renderer for HumanBlood");
    // Marks 0.5 apart clear the ignore radius, so all 40 count. The first 32 fill the ring and the
    // other 8 overwrite slots 0 to 7, which leaves the index at 8.
    for (int i = 0; i < 40; ++i) parent.Send(Messages::kDecal, DecalAdditionalData(blood, {0.5f * i, 0}));
    EXPECT_EQ(presentation.CurrentDecalAmount(), 32);
    EXPECT_EQ(presentation.LoopIndex(), 8);
    const auto& renderer = presentation.RequireComponent<SpriteRenderer>();
    EXPECT_EQ(renderer.properties.GetInt("_DecalCount"), 32);
    // Slot 0 holds the 33rd mark.
    const glm::mat4 oldest = renderer.properties.GetMatrix("_Decal01");
    // GLM indexes by column first: column 0 begins with the mark's x, here 16, and column 1 with
    // the red of its colour.
    EXPECT_FLOAT_EQ(oldest[0][0], 0.5f * 32);
    EXPECT_FLOAT_EQ(oldest[1][0], blood->color.r);
    // Only 0.05 from the last mark at 19.5, so it is refused and the ring does not advance.
    parent.Send(Messages::kDecal, DecalAdditionalData(blood, {0.5f * 39 + 0.05f, 0}));
    EXPECT_EQ(presentation.LoopIndex(), 8);
}

TEST_F(DecalsTest, TheTableOfKindsFindsItsSpritesOnce) {
    using enum DecalDataInfo::DecalIndex;
    const auto& kinds = DecalDataInfo::kDecals;
    EXPECT_EQ(kinds[HumanBlood].color, (Color{0.5660378f, 0, 0, 1}));
    // The two kinds share a path, so equality and hash must take in more than the path.
    EXPECT_EQ(kinds[AlienBlood].path, kinds[HumanBlood].path);
    EXPECT_NE(kinds[AlienBlood], kinds[HumanBlood]);
    EXPECT_NE(kinds[AlienBlood].Hash(), kinds[HumanBlood].Hash());
    for (const DecalDataInfo& kind : kinds) {
        ASSERT_FALSE(kind.GetSprites().empty()) << kind.path;
        // Comparing addresses shows that a temporary copy of the entry hands out the very same
        // list, so the cache lives outside the single object.
        EXPECT_EQ(&kind.GetSprites(), &DecalDataInfo{kind}.GetSprites()) << "cached by path";
    }
    EXPECT_NE(kinds[BlastMark].GetSprites().front(), kinds[HumanBlood].GetSprites().front());
}

} // namespace
} // namespace yard
