/*
 * Fills a damage atlas with one sheet per person, then checks that a newcomer is refused without
 * disturbing anyone and gets the sheet that a later Unregister frees. A rect of zero width is the
 * sign of refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/BodiesTypes.h"
#include "bodies/wounds/DamageTexture.h"
#include "bodies/wounds/DamageablePerson.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

class DamageTextureTest : public EngineTest {
protected:
    DamageTextureTest() { RegisterBodiesTypes(TypeRegistry::Global()); }

    static DamageablePerson& Person(const std::string& name) {
        return SceneObject::Create(name).AddComponent<DamageablePerson>();
    }
};

TEST_F(DamageTextureTest, AFullAtlasTurnsANewcomerAwayUntilASheetComesFree) {
    // Sheets of 256 by 128 fit twice across and twice down, so there is room for exactly four.
    auto& atlas = SceneObject::Create("atlas").AddComponent<DamageTexture>([](DamageTexture& texture) {
        texture.width = 512;
        texture.height = 256;
    });
    const Vec2 sheet{256, 128};
    std::vector<DamageablePerson*> people;
    std::vector<Rect> corners;
    for (int i = 0; i < 4; ++i) {
        people.push_back(&Person("buddy" + std::to_string(i)));
        corners.push_back(atlas.Register(*people.back(), sheet));
        ASSERT_GT(corners.back().width, 0) << "buddy " << i;
        for (int j = 0; j < i; ++j) {
            EXPECT_FALSE(corners[j].x == corners[i].x && corners[j].y == corners[i].y) << i << " shares with " << j;
        }
    }
    EXPECT_EQ(atlas.Register(*people[2], sheet), corners[2]) << "asking again gives the same sheet";

    // The fifth finds no room, and nobody's sheet is handed over.
    DamageablePerson& late = Person("late");
    EXPECT_EQ(atlas.Register(late, sheet).width, 0);
    EXPECT_EQ(atlas.Register(late, sheet).width, 0);
    EXPECT_EQ(atlas.Register(*people[0], sheet), corners[0]);
    // Two refusals leave one error, matched letter for letter.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Texture to small"}) << "said once";

    atlas.Unregister(*people[1]);
    // The earlier refusals left no mark on the newcomer, who now receives the very rect that buddy
    // 1 gave up.
    EXPECT_EQ(atlas.Register(late, sheet), corners[1]);
}

} // namespace
} // namespace yard
