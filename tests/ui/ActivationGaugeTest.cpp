#include <gmock/gmock.h>

#include "ui/widgets/UIActivateHandler.h"

namespace yard {

namespace {

// A slide that changes direction starts the other curve at the height where the gauge is.
TEST(ActivationGaugeTest, FindsWhereOnACurveAHeightLies) {
    const Curve rising = Curve::Linear(0, -200, 1, 140);
    const Curve falling = Curve::Linear(0, 140, 1, -200);
    struct Case {
        const Curve& curve;
        float y, time;
    };
    for (const Case& c : {Case{rising, -30, 0.5f}, Case{falling, -30, 0.5f}, Case{rising, 55, 0.75f},
                          Case{Curve::Linear(2, 0, 4, 100), 25, 2.5f}, Case{rising, 140, 0}, Case{rising, 500, 0}}) {
        EXPECT_NEAR(UIActivateHandler::TimeAt(c.curve, c.y), c.time, 1e-4f) << c.y;
    }
}

} // namespace

} // namespace yard
