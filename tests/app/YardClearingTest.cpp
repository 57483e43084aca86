#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Texture.h"
#include "support/game/GameTest.h"

namespace yard {

namespace {

class YardClearingTest : public GameTest {
protected:
    YardClearingTest() : GameTest(DisplayMode::Offscreen) {}

    float Number(std::string_view command) { return std::stof(Play(command)); }

    /// What each limb's motor can do for its weight, which does not depend on the size a buddy drew.
    std::vector<float> Strengths(std::string_view buddy) {
        std::vector<float> strengths;
        for (const char* limb : {"Head", "Pelvis", "LegUpperLeft", "LegLowerRight", "ArmUpperLeft", "HandRight"}) {
            strengths.push_back(Number(fmt::format("get {}/{} HingeJoint.motorStrength", buddy, limb)) /
                                Number(fmt::format("get {}/{} Rigidbody.mass", buddy, limb)));
        }
        return strengths;
    }

    /// How high its head stands, for its size.
    float Height(std::string_view buddy) {
        return Number(fmt::format("get {}/Head Transform.Position.y", buddy)) /
               Number(fmt::format("get {} Transform.WorldScale.x", buddy));
    }

    /// Pixels of the wound atlas that hold a wound of any kind.
    static int WoundedPixels() {
        const std::shared_ptr<Texture> atlas = Graphics::Globals().GetTexture("PlayerDamageTex");
        if (!atlas) return 0;
        const Bitmap pixels = atlas->ReadPixels();
        int wounded = 0;
        for (int y = 0; y < pixels.Height(); ++y) {
            const std::uint8_t* row = pixels.Row(y);
            for (int x = 0; x < pixels.Width(); ++x) {
                const std::uint8_t* rgba = row + x * Bitmap::kBytesPerPixel;
                wounded += rgba[0] > 0 || rgba[1] > 0 || rgba[2] > 0;
            }
        }
        return wounded;
    }
};

// The slot of a buddy that is gone goes to the next one: its charring must go with the buddy, not stay for the next.
TEST_F(YardClearingTest, ABuddyAfterAClearedBurntOneLooksAndMovesLikeTheFirst) {
    Play("boot veteran\n spawn Character/Buddy 0 2 as First\n wait 3");
    const std::vector<float> firstStrengths = Strengths("First");
    const float firstHeight = Height("First");
    ASSERT_EQ(WoundedPixels(), 0);

    // Two fingers hold the flamethrower level at the buddy's chest and spread to fire it.
    Play(R"(spawn HeavyWeapon/Flamethrower -1.5 0.3 as Fire
        wait 1
        finger 0 down Fire
        finger 1 down world -0.5 0.3
        wait 0.2
        finger 0 move world -1.6 1.2 0.3
        finger 1 move world 2.5 1.2 0.3
        wait 4
        finger 1 up
        finger 0 up
        wait 1)");
    ASSERT_GT(Number("get First/Chest PhysicalBeh.burnProgress"), 0.5);
    ASSERT_GT(WoundedPixels(), 1000) << "the fire chars the skin";

    Play("clear\n wait 1\n spawn Character/Buddy 0 2 as Second\n wait 3");
    EXPECT_EQ(WoundedPixels(), 0) << "the new buddy is drawn charred";
    EXPECT_EQ(Play("get Second Character.CurrentState"), "\"Idle\"\n");
    EXPECT_EQ(Play("get Second Character.ActivePose"), "\"Rest\"\n");
    EXPECT_EQ(Number("get Second/Chest PhysicalBeh.burnProgress"), 0);
    EXPECT_THAT(Strengths("Second"), testing::Pointwise(testing::FloatNear(0.01f), firstStrengths));
    EXPECT_NEAR(Height("Second"), firstHeight, 0.05f) << "it stands as tall as the first";
}

} // namespace

} // namespace yard
