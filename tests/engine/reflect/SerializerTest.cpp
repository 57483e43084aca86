/*
 * Reads JSON text into described types and writes them back, comparing the text exactly. The
 * sample types list their fields in Describe, which drives both directions. Malformed input has to
 * end in a DataError.
 */
#include "engine/reflect/Serializer.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/InlineList.h"

namespace yard {
namespace {

enum class Mood : std::int8_t { Glum = -1, Calm };
void Describe(EnumBuilder<Mood>& type) {
    // The second argument is the value of the first name, so Glum is -1 and Calm is 0.
    type.Names({"Glum", "Calm"}, -1);
}

struct Diary {
    float weight = 0;
    std::optional<std::string> title;
    std::vector<bool> days;
    std::map<Mood, std::uint8_t> counts;

    static void Describe(TypeBuilder<Diary>& type) {
        type.Field("Weight", &Diary::weight);
        type.Field("Title", &Diary::title);
        type.Field("Days", &Diary::days);
        type.Field("Counts", &Diary::counts);
    }
};

TEST(SerializerTest, SavedDataRoundTripsInDeclaredOrder) {
    // The three days set beforehand must be replaced by the two in the text, not merged with them.
    Diary diary{.days = {true, true, true}};
    ReadJsonText(R"({"counts": {"Glum": 2}, "Days": [false, true], "Unknown": 1, "Weight": 0.1})", diary);
    // The text gives "counts" first and in lower case, yet it finds its field and is written last.
    // The unknown key is skipped, the missing title becomes null, and the float is written as 0.1
    // without stray digits.
    EXPECT_EQ(ToJsonText(diary), R"({"Weight":0.1,"Title":null,"Days":[false,true],"Counts":{"Glum":2}})");
}

TEST(SerializerTest, HostileTextIsRefused) {
    // 256 is one more than the counts' eight bits can hold. The long run of brackets tests depth:
    // it must be refused before the nesting exhausts the stack.
    const std::string cases[] = {"",
                                 "[]",
                                 R"({"Days": 1})",
                                 R"({"Counts": {"Glum": 256}})",
                                 R"({"Counts": {"Giddy": 1}})",
                                 std::string(100000, '[')};
    for (const std::string& text : cases) {
        Diary diary;
        EXPECT_THROW(ReadJsonText(text, diary), DataError) << text.substr(0, 40);
    }
}

struct Tally {
    InlineList<int, 2> inside;
    std::vector<int> plain;

    static void Describe(TypeBuilder<Tally>& type) {
        type.Field("Inside", &Tally::inside);
        type.Field("Plain", &Tally::plain);
    }
};

TEST(SerializerTest, AnInlineListReadsAndWritesAsAVector) {
    for (const char* items : {"[]", "[4]", "[4,5,6,7]"}) {
        // The list starts with three items, already more than its 2, and is then read down to none
        // or one, or up to four. Leftovers of the old items would show in the text.
        Tally tally{.inside = {1, 2, 3}};
        const std::string text = std::string(R"({"Inside":)") + items + R"(,"Plain":)" + items + "}";
        ReadJsonText(text, tally);
        EXPECT_EQ(ToJsonText(tally), text);
        EXPECT_TRUE(std::ranges::equal(tally.inside, tally.plain)) << items;
    }
}

} // namespace
} // namespace yard
