#include <gmock/gmock.h>

#include "ui/catalogue/ItemSlots.h"

namespace yard {

namespace {

// The timer of an empty character counts its frames up as the refill nears, and rests on the last one.
TEST(RefillTimerTest, ShowsTheFrameOfTheTimePassed) {
    struct Case {
        double elapsed;
        float minutes;
        std::size_t frames, expected;
    };
    for (const Case& c :
         {Case{300, 10, 6, 3},                                                              // half of the way
          Case{0, 10, 6, 0}, Case{-50, 10, 6, 0}, Case{9999, 10, 6, 5}, Case{75, 10, 8, 1}, // 1.0 exactly
          Case{150, 10, 4, 1},                                                              // 1.0
          Case{375, 10, 4, 2},                                                              // 2.5 goes to the even 2
          Case{225, 10, 4, 2},                                                              // 1.5 goes to the even 2
          Case{60, 0, 6, 5}}) { // no recovery time: full at once
        EXPECT_EQ(ConsumableItemSlot::TimerFrame(c.elapsed, c.minutes, c.frames), c.expected)
            << c.elapsed << " s of " << c.minutes << " min";
    }
}

} // namespace

} // namespace yard
