/*
 * Checks curves, gradients and noise against values worked out by hand. Curve and gradient texts
 * pass through Read, which parses, writes and parses again, so a failure may come from reading,
 * writing or evaluating. Noise has no written form and is only sampled.
 */
#include "engine/core/Curve.h"

#include <gtest/gtest.h>

#include "engine/core/Gradient.h"
#include "engine/core/Json.h"
#include "engine/core/Noise.h"

namespace yard {
namespace {

/// Reads the value, and passes it through its own written form.
template <class T>
T Read(const char* text) {
    T first;
    FromJson(Json::parse(text), first);
    Json written;
    ToJson(written, first);
    T second;
    FromJson(written, second);
    return second;
}

TEST(Curve, EvaluatesEachWrittenForm) {
    // Plain lists are linear: three values sit at 0, 0.5 and 1, so 0.125 is a quarter of the way
    // to 4. Zero slopes ease: 3 * 0.25² - 2 * 0.25³ = 0.15625.
    const std::tuple<const char*, float, float> cases[] = {
        {"3", 7, 3},
        {"[0, 4, 0]", 0.125f, 1},
        {"[[1, 10], [3, 20]]", 0, 10},
        {"[[1, 10], [3, 20]]", 1.5f, 12.5f},
        {"[[1, 10], [3, 20]]", 9, 20},
        {"[[0, 0, 0], [1, 1, 0]]", 0.25f, 0.15625f},
        {R"({"keys": [0, 1], "wrap": "Loop"})", -0.25f, 0.75f},
        {R"({"keys": [0, 1], "wrap": "PingPong"})", 1.25f, 0.75f},
    };
    for (const auto& [text, time, value] : cases) EXPECT_FLOAT_EQ(Read<Curve>(text).Evaluate(time), value) << text;
    EXPECT_THROW(Read<Curve>("[[1]]"), std::invalid_argument);
}

TEST(Gradient, EvaluatesEachWrittenForm) {
    EXPECT_EQ(Read<Gradient>("[1, 0, 0]").Evaluate(0.7f), (Color{1, 0, 0, 1}));
    // Eight digits carry alpha last, so alpha also fades, from 1 to 0.
    EXPECT_EQ(Read<Gradient>(R"(["#ff0000", "#0000ff00"])").Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(Read<Gradient>(R"([[0.5, "#ffffff"], [1, "#000000"]])").Evaluate(0.75f), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(Noise, IsSmoothAndUsesItsRange) {
    float lowest = 1;
    float highest = 0;
    for (float x = -50; x < 50; x += 0.01f) {
        const float value = PerlinNoise(x, x * 0.37f);
        // Only x moves here, so the bound limits the slope along one axis.
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, x * 0.37f), 0.02f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

} // namespace
} // namespace yard
