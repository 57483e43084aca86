/*
 * Pins down the results of the helpers for lists, numbers, texts, durations, versions, colours,
 * polynomials, curves, deep links and assertions. The tests share no data, and each calls its
 * helpers directly with small inputs. Many of the inputs sit on an edge, such as an index out of
 * range or a number too large for its type, so the expected values record how those cases are
 * settled.
 */
#include "FrameworkTest.h"
#include "framework/helpers/ArrayExtension.h"
#include "framework/helpers/ArrayHelper.h"
#include "framework/helpers/Assert.h"
#include "framework/helpers/BaseExtension.h"
#include "framework/helpers/Bezier.h"
#include "framework/helpers/ColorExtension.h"
#include "framework/helpers/DeepLinkParser.h"
#include "framework/helpers/Errors.h"
#include "framework/helpers/ExtendedVersion.h"
#include "framework/helpers/HashSetExtensions.h"
#include "framework/helpers/Polynomials.h"
#include "framework/helpers/StackRandomizer.h"
#include "framework/helpers/StringExtension.h"
#include "framework/helpers/TimeSpanExtension.h"
#include "framework/helpers/Vector2i.h"

namespace yard {
namespace {

using HelpersTest = FrameworkTest;
using testing::FloatNear;
using testing::Pair;
using testing::UnorderedElementsAre;

// For roots that come out of floating-point steps and are not exact.
auto Near(float value) {
    return FloatNear(value, 2e-3f);
}

TEST_F(HelpersTest, Lists) {
    using namespace ArrayExtension;
    std::vector<int> list{1, 2, 3};
    // The difference goes both ways: 1 is only in the first list, 4 only in the second.
    EXPECT_THAT(Diff(list, {2, 3, 4}), ElementsAre(1, 4));
    // The count is kept between one and the size of the list, so -1 gives one object and 9 gives
    // all three.
    EXPECT_EQ(RandomObjects(list, -1).size(), 1u);
    EXPECT_THAT(RandomObjects(list, 9), UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(RandomObject(std::vector<int>()), 0);
    // With true a longer list is accepted as it is. With false the length must match, and a
    // mismatch gives a new list of default values, not a shortened copy.
    EXPECT_EQ(EnsureLength(list, 2, true), list);
    EXPECT_THAT(EnsureLength(list, 2, false), ElementsAre(0, 0));
    EXPECT_EQ(RemoveAt(list, 3), list);

    // Indices out of range are moved to the nearest end, which gives 0 1 2 3 4. The range then
    // adds only 5, as 4 is already there, and deleting 6 changes nothing.
    InsertExclusive(list, -5, 0);
    InsertExclusive(list, 99, 4);
    AddRangeExclusive(list, std::vector{4, 5});
    ArrayHelper::DeleteArrayElement(list, 6);
    // A draw that returns its lower bound makes the shuffle repeatable: 0 1 2 3 4 5 becomes 1 2 3
    // 4 5 0.
    Shuffle(list, [](int min, int) { return min; });
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 4, 5, 0));

    std::vector grid(2, std::vector<int>(2));
    // The first index runs fastest, so 0 and 1 go to the starts of the two inner lists.
    FillWith(grid, [n = 0]() mutable { return n++; });
    EXPECT_THAT(grid, ElementsAre(ElementsAre(0, 2), ElementsAre(1, 3)));

    Object a, b;
    using Refs = std::vector<Ref<Object>>;
    // A null in the first list is passed over, while a null in the second does not match an
    // object. The order of the arguments matters.
    EXPECT_TRUE(ArrayEqual(Refs{nullptr, &a}, Refs{&b, &a}));
    EXPECT_FALSE(ArrayEqual(Refs{&b, &a}, Refs{nullptr, &a}));
    EXPECT_FALSE(ArrayContains(Refs{nullptr}, nullptr));
    EXPECT_FALSE(HashSetExtensions::ItemAtIndexLinear(HashSet_Flash<int>{1}, 1));
}

TEST_F(HelpersTest, CuttingTruncatesAndSurvivesLargeValues) {
    // Cut towards zero; rounding would give -1.24.
    EXPECT_FLOAT_EQ(NumericExtension::Cut(-1.2399f, 2), -1.23f);
    // Scaled by 100 this would not fit a 32-bit integer, and it must come back unchanged.
    EXPECT_EQ(NumericExtension::Cut(3e9f, 2), 3e9f);
}

TEST_F(HelpersTest, Texts) {
    using namespace StringExtension;
    // Digits are cut, not rounded, and a zero decimal is dropped: 1299 gives 1.2k, 1050 gives 1k.
    // From 100 of a unit on there is no decimal, and millions are the largest unit. Numbers inside
    // a text are shortened one by one.
    const std::pair<const char*, const char*> shortForms[] = {{"", ""},
                                                              {"999", "999"},
                                                              {"1050", "1k"},
                                                              {"1299", "1.2k"},
                                                              {"123456", "123k"},
                                                              {"1900000", "1.9M"},
                                                              {"1234567890", "1234M"},
                                                              {"12,345,678", "12,345,678"},
                                                              {"Score 12345 / 1000", "Score 12.3k / 1k"}};
    for (const auto& [text, expected] : shortForms) EXPECT_EQ(GetShortNumberForm(text), expected);

    EXPECT_EQ(PascalToSnakeCase("My_ValueAB"), "my__value_a_b");
    EXPECT_EQ(RemoveCharsControl("a\tb\r\nя"), "ab\nя");
    EXPECT_EQ(RemoveChars("яма я", u'я'), "ма ");
    EXPECT_EQ(ReplaceLastOccurrence("a.b.c", ".", "--"), "a.b--c");
    // One above the largest 16-bit value, so the fallback is returned.
    EXPECT_EQ(ParseUShort("65536", 9), 9);
    const auto isX = [](char16_t unit) { return unit == 'x'; };
    // Positions count UTF-16 units: one for the letter and two for the emoji put the first x at 3.
    EXPECT_EQ(IndexOf("я😀xx", isX), 3);
    EXPECT_EQ(LastIndexOf("я😀xx", isX), 4);
    EXPECT_EQ(LastIndexOf("abc", isX), -1);
}

TEST_F(HelpersTest, Durations) {
    using namespace TimeSpanExtension;
    // One day, 2 hours, 3 minutes and 4 seconds. The first form drops the day, the second counts
    // it as 24 hours, and the timer drops it and turns the hours into minutes: 2 * 60 + 3 = 123.
    const TimeSpan span = TimeSpan::FromSeconds(26 * 3600 + 3 * 60 + 4);
    EXPECT_EQ(ToHHMMSS(span), "02:03:04");
    EXPECT_EQ(ToShortTimeString(span), "26:03:04");
    EXPECT_EQ(ToTimerString(span), "123:04");
    EXPECT_EQ(ToMMSS(-span), "00:00");
    EXPECT_EQ(ToTimerString(TimeSpan::FromSeconds(-65)), "-01:-05");
}

TEST_F(HelpersTest, Versions) {
    // Parts compare as numbers, so 2 is below 10, and a missing part is below 0. Where the numbers
    // are equal, the spelling still sets an order.
    const std::pair<const char*, const char*> ascending[] = {
        {"1.2", "1.10"}, {"1", "1.0"}, {"1.01", "1.1"}, {"+1", "1"}};
    for (const auto& [low, high] : ascending) EXPECT_LT(ExtendedVersion(low), ExtendedVersion(high));
    EXPECT_EQ(ExtendedVersion("1 . 2").ToString(), "1 . 2");
    EXPECT_EQ(ExtendedVersion("1 . 2").Clone(), ExtendedVersion("1.2"));
    EXPECT_EQ(ErrorOf([] { ExtendedVersion("1..2"); }), "Can't parse version !");
    EXPECT_THAT(ErrorOf([] { ExtendedVersion("1.-2"); }), HasSubstr("like -2 are not allowed!"));

    EXPECT_LT(BaseExtension::ToVersion("1.0"), Version::Parse("1.0.0"));
    for (const char* bad : {"15", "1.-1", "1.2.3.4.5", "1.x", ""})
        EXPECT_THROW(Version::Parse(bad), FormatError) << bad;
}

TEST_F(HelpersTest, Colours) {
    using namespace ColorExtension;
    const std::pair<Color, float> hues[] = {
        {{0, 1, 0}, 120}, {{0, 0, 1}, 240}, {{1, 0, 0.5f}, 330}, {{0.3f, 0.3f, 0.3f}, 0}};
    for (const auto& [color, hue] : hues) EXPECT_FLOAT_EQ(GetHue(color), hue);
    // Saturation relative to lightness: 0.2 / (2 - 1.6) = 0.5.
    EXPECT_FLOAT_EQ(GetSaturation({0.9f, 0.7f, 0.7f}), 0.5f);
    EXPECT_EQ(ToHex({0.5f, 2, -1, 1}), "#80FF00FF");
    EXPECT_EQ(Color32Extension::ToUInt({1, 2, 3, 0xF4}), 0xF4010203u);
    // Alpha is the top byte. The shift leaves it at 4 and stops blue, 240 + 100, at 255.
    EXPECT_EQ(Color32Extension::Shift(Color32Extension::ToColor32(0x040102F0), 100), (Color32{101, 102, 255, 4}));
}

TEST_F(HelpersTest, PolynomialRoots) {
    // Coefficients start with the highest power; this is (x - 1)(x - 2)(x - 3). The order of the
    // roots is checked too.
    EXPECT_THAT(CubicFunction::Solutions(1, -6, 11, -6), ElementsAre(Near(1), Near(3), Near(2)));
    EXPECT_THAT(CubicFunction::Solutions(2, 0, 0, -16), ElementsAre(Near(2)));
    EXPECT_THAT(QuadraticFunction::Solutions(1, 0, -5, 0, 4), ElementsAre(2, -2, 1, -1));
    EXPECT_THAT(QuadraticFunction::Solutions(1, -10, 35, -50, 24), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_THAT(QuadraticFunction::Solutions(1, -11, 41, -61, 30),
                UnorderedElementsAre(Near(1), Near(2), Near(3), Near(5)));
}

TEST_F(HelpersTest, CurvesCellsAndDraws) {
    const Vec3 start(0), end(2, 0, 0);
    // Two segments give two points, as the start is left out.
    EXPECT_EQ(Bezier::GetQuadraticCurve(start, end, 1.0f, 2), (std::vector{Vec3(1, -0.5f, 0), end}));
    EXPECT_EQ(Bezier::GetCubicCurve(start, end, Vec3(1, -1, 0), Vec3(1, -1, 0), 2).front(), Vec3(1, -0.5f, 0));
    EXPECT_THROW(Bezier::GetLinearCurve(start, end, -1), ArgumentError);

    EXPECT_EQ(Vector2i(Vector2i(3, -4).ToString()), Vector2i(3, -4));
    EXPECT_EQ(Vector2i("7  x"), Vector2i(7, 0));
    EXPECT_EQ(Vector2i("1 2 3"), Vector2i::zero);

    // Three draws must use up 10, 11 and 12 before a number comes again, in whatever order.
    StackRandomizer randomizer(10, 3, 5);
    std::vector<int> picks;
    for (int round = 0; round < 4; ++round) {
        ArrayExtension::InitWith(
            picks, [&] { return randomizer.GetRandomIndex(); }, 3);
        EXPECT_THAT(picks, UnorderedElementsAre(10, 11, 12));
    }
}

TEST_F(HelpersTest, DeepLinks) {
    using namespace DeepLinkParser;
    const char* link = "scheme://host/a//b?userid=7&y=2=3";
    EXPECT_THAT(*GetSplittedPath(link), ElementsAre("a", "", "b"));
    EXPECT_THAT(*GetAllParameters(link), ElementsAre(Pair("userid", "7"), Pair("y", "2")));
    EXPECT_EQ(GetParameterValue(link, "id"), "7");
    EXPECT_FALSE(GetSplittedPath("scheme://host"));
    EXPECT_FALSE(GetAllParameters("scheme://host/a"));
    // The trailing separator leaves a parameter without a value, which is an error, as is a
    // repeated name.
    EXPECT_THROW(GetAllParameters("s://h?x=1&"), IndexOutOfRangeError);
    EXPECT_THROW(GetAllParameters("s://h?x=1&x=2"), ArgumentError);
}

TEST_F(HelpersTest, AFailedAssertionNamesTheValuesAndItsCaller) {
    using namespace Assertions;
    const int five = 5;
    EXPECT_THAT(ErrorOf([&] { Assert::IsNull(&five); }), HasSubstr("But was: '5'"));
    try {
        Assert::AreEquals(3, 4);
        FAIL();
    } catch (const AssertionException& error) {
        EXPECT_STREQ(error.what(), "Assertion exception.\nExpected: '3'\nBut was: '4'");
        // The trace must lead to the caller, here this very file.
        EXPECT_THAT(error.StackTrace(), HasSubstr("HelpersTest.cpp"));
    }
}

} // namespace
} // namespace yard
