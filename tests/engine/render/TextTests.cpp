/*
 * Checks the text layout without drawing anything: which tags are understood, where lines break,
 * how text shrinks or is cut, and how carets map to byte offsets. The helpers turn a layout back
 * into a string and make a box that just fits a given text, so the expectations do not depend on
 * the font's exact widths.
 */
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "engine/render/TextLayout.h"

namespace yard {
namespace {

/// What the layout shows, with a bar between lines.
std::string Shown(const TextLayout& layout) {
    std::u32string shown;
    for (const TextLine& line : layout.Lines()) {
        // Comparing addresses puts a bar before each line but the first, so empty lines show up
        // too.
        if (&line != &layout.Lines().front()) shown += U'|';
        for (int i = line.first; i < line.end; ++i) shown += layout.Glyphs()[i].character;
    }
    return strings::EncodeUtf8(shown);
}

Rect BoxFor(std::string_view text) {
    return Rect::FromMinMax({}, TextLayout::Measure(text, {}));
}

TEST(Text, UnbalancedTagsAndBadBytesAreShownAsTheyStand) {
    // Crossed tags still work, but a tag with no partner or a bad value stays visible, its closing
    // tag included. Bytes that are not valid UTF-8 each become the character of the same number,
    // as E9 becomes é.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a<i>b</b>c</i>", "abc"},
        {"<b>open", "<b>open"},
        {"<b>a</b></b>", "a</b>"},
        {"<color=nope>a</color>", "<color=nope>a</color>"},
        {"1 < 2 <b>> 0</b> <", "1 < 2 > 0 <"},
        {"Меню \xE9\xC0\xAF \xD0", "Меню éÀ¯ Ð"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(TextLayout(text, {.wrap = false}, {})), shown);
    EXPECT_EQ(Shown(TextLayout("<b>a</b>", {.wrap = false, .richText = false}, {})), "<b>a</b>");
}

TEST(Text, TagsNest) {
    const TextLayout layout("<color=#F00>a<b><color=blue><size=50%>b</size></color></b>c</color>d", {}, {});
    const auto& glyphs = layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].color, (Color{0, 0, 1}));
    EXPECT_TRUE(glyphs[1].style.bold);
    // Half of the default size, which is therefore 32.
    EXPECT_EQ(glyphs[1].size, 16);
    EXPECT_EQ(glyphs[2].color, (Color{1, 0, 0}));
    EXPECT_FALSE(glyphs[2].style.bold);
    EXPECT_EQ(glyphs[3].color, Color::White());
}

TEST(Text, WrapsShrinksOrIsCutToItsBox) {
    const Rect box = BoxFor("one two");
    // A space at a wrap stays on the line it ends, spaces after a newline are kept, and a final
    // newline opens an empty line.
    EXPECT_EQ(Shown(TextLayout("one two one\n  two\n", {}, box)), "one two |one\n|  two\n|");
    EXPECT_EQ(Shown(TextLayout("ooooo", {}, BoxFor("oo"))), "oo|oo|o");
    EXPECT_EQ(Shown(TextLayout("one two three", {.ellipsis = true}, BoxFor("one two…"))), "one two…");

    const TextLayout shrunk("one two three", {.minSize = 4}, box);
    EXPECT_EQ(shrunk.Lines().size(), 1u);
    // The width must land between about 0.96 and 1.001 of the box: shrunk enough to fit, but no
    // further than needed.
    EXPECT_NEAR(shrunk.Extent().width, box.width * 0.98f, box.width * 0.021f);
}

TEST(Text, IsAlignedAndCaretsRoundTrip) {
    const std::string text = "яb\nc";
    const TextLayout layout(text, {.align = TextAlign::BottomRight}, {10, 20, 300, 200});
    EXPECT_NEAR(layout.Lines().back().box.Max().x, 310, 0.01f);
    EXPECT_NEAR(layout.Extent().y, 20, 0.01f);
    // Offsets count bytes. The first letter takes two, so 1 would fall inside it and is left out.
    for (const int offset : {0, 2, 3, 4, 5}) EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    // Far above and to the right means the end of the first line, before its newline.
    EXPECT_EQ(layout.OffsetAt({999, 999}), 3);
}

TEST(Text, AMissingFontIsNamed) {
    EXPECT_THAT([] { Font(Font::Files{"NoSuchFace"}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("NoSuchFace")));
}

} // namespace
} // namespace yard
