/*
 * Checks the text helpers: trimming and splitting, case and encodings beyond ASCII, and numbers
 * written and read.
 */
#include "engine/core/Strings.h"

#include <gmock/gmock.h>

namespace yard::strings {
namespace {

using ::testing::ElementsAre;

TEST(Strings, TrimsSplitsAndReplaces) {
    EXPECT_EQ(Trim(" \t a b\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("a, , b", ", ", EmptyParts::Drop), ElementsAre("a", "b"));
    // Inserted text must not be searched again, or this would not end.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
}

TEST(Strings, ChangesCaseBeyondAsciiAndKeepsInvalidBytes) {
    // The signs ÷ and × lie 32 apart among the Latin letters, just like a case pair, yet must stay
    // unchanged.
    EXPECT_EQ(ToUpper("crème brûlée ÷ ёжик łódź \xFF"), "CRÈME BRÛLÉE ÷ ЁЖИК ŁÓDŹ \xFF");
    EXPECT_EQ(ToLower("ЁЖИК × ΩMEGA"), "ёжик × ωmega");
}

TEST(Strings, DecodesUtf8AndRejectsBadSequencesByteByByte) {
    EXPECT_EQ(DecodeUtf8("aя€😀"), U"aя€😀");
    EXPECT_EQ(EncodeUtf8(U"aя€😀"), "aя€😀");
    // The emoji takes a surrogate pair: 1 + 1 + 1 + 2.
    EXPECT_EQ(Utf16Length("aя€😀"), 5u);
    // In order: an overlong form, a surrogate, a value above U+10FFFF and a truncated sequence.
    // Each byte yields one replacement character.
    for (const std::string_view bad : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
        EXPECT_EQ(DecodeUtf8(bad), std::u32string(bad.size(), kReplacementCharacter));
    }
}

TEST(Strings, FormatsNumbers) {
    const std::pair<float, const char*> cases[] = {{20, "20"},         {1.111f, "1.111"}, {-0.1f, "-0.1"},
                                                   {100000, "100000"}, {1e-5f, "1E-05"},  {3e20f, "3E+20"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatFloat(value), text);
        EXPECT_EQ(ParseFloat(text), value);
    }
    EXPECT_EQ(FormatGrouped(-123456), "-123 456");
    EXPECT_EQ(FormatGrouped(1000000), "1 000 000");
}

TEST(Strings, ParsesOnlyWholeValuesThatFit) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    // The last is one more than the largest 32-bit int.
    for (const char* bad : {"", "+", "+-1", "1.5", "12px", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_FALSE(ParseFloat("1,5"));
}

} // namespace
} // namespace yard::strings
