#include <gmock/gmock.h>

#include "support/game/GameTest.h"

namespace yard {
namespace {

class TutorialWithoutTouchTest : public GameTest {
protected:
    TutorialWithoutTouchTest() : GameTest(DisplayMode::NoDraw, InputMode::Mouse) {}
};

// On a device without touch the fire button shows only while the gun is held, so the hint must name the key.
TEST_F(TutorialWithoutTouchTest, DoingWhatTheFiringHintSaysFiresThePistol) {
    Play(R"(boot nowait
await 60 Ui/MainScreen Object.Exists true
wait 0.6
pull BuddySlot world 1.2 3 0.6
await 3 Humans/Buddy Object.Exists true
wait 2
finger 0 down PistolSlot
finger 0 move 360 90 0.2
finger 0 move world -1.8 0.6 0.5
finger 0 up
await 3 Objects/Pistol(Clone) Object.Exists true
wait 1.5
expect Ui/MainScreen/ExtraPanel/TooltipHolder/TooltipElement/Text Label.text "Hold the pistol with the left button, and press <b>F</b> to fire."
mouse Objects/Pistol(Clone)
key MouseLeft down
mouse world -1.8 1.4
wait 0.3
key F
wait 0.3
key MouseLeft up
wait 0.5
expect Ui/MainScreen/ExtraPanel/TooltipHolder/TooltipElement/Text Label.text "Keep firing! Every buddy you bring down earns <b>coins</b>."
)");
}

} // namespace
} // namespace yard
