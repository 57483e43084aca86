/*
 * Exercises a list that keeps two elements inside itself and moves to the heap when it needs more.
 * The elements count themselves, so the tests compare both the contents and the number of live
 * objects after growth, removal, copying and moving. Inner blocks end the lists' lives before the
 * final count, which must be zero.
 */
#include "engine/core/InlineList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace yard {
namespace {

/// Counts the live copies, so that an element lost or destroyed twice shows.
struct Counted {
    // Shared by all the tests here, so each must bring it back to zero. Constructors raise it and
    // the destructor lowers it; assignment leaves it alone, because no object begins or ends. A
    // moved-from element still counts until it is destroyed.
    static inline int live = 0;
    std::string text;

    Counted(std::string value = "") : text(std::move(value)) { ++live; }
    Counted(const Counted& other) : text(other.text) { ++live; }
    Counted(Counted&& other) noexcept : text(std::move(other.text)) { ++live; }
    Counted& operator=(const Counted&) = default;
    Counted& operator=(Counted&&) noexcept = default;
    ~Counted() { --live; }
    bool operator==(const Counted&) const = default;
};

using List = InlineList<Counted, 2>;

std::vector<std::string> Texts(const List& list) {
    std::vector<std::string> texts;
    for (const Counted& item : list) texts.push_back(item.text);
    return texts;
}

TEST(InlineList, SpillsToTheHeapAndShrinks) {
    {
        List list{{"a long string that lives on the heap"}, {"b"}};
        EXPECT_EQ(list.capacity(), 2u);
        // What is added may be one of the elements that the spill moves.
        list.push_back(list.front());
        list.emplace_back("d");
        EXPECT_GT(list.capacity(), 2u);
        EXPECT_EQ(Texts(list), (std::vector<std::string>{"a long string that lives on the heap", "b",
                                                         "a long string that lives on the heap", "d"}));
        EXPECT_EQ(Counted::live, 4);

        // Each removal keeps the order of the rest, and moves none of the elements before it.
        const Counted* first = &list.front();
        list.erase(list.begin() + 1);
        // The temporary used for comparison dies with this statement, so it does not disturb the
        // later count of 2.
        EXPECT_EQ(erase(list, Counted{"d"}), 1u);
        EXPECT_EQ(&list.front(), first);
        EXPECT_EQ(Texts(list), (std::vector<std::string>{"a long string that lives on the heap",
                                                         "a long string that lives on the heap"}));
        EXPECT_EQ(list.back().text, "a long string that lives on the heap");
        EXPECT_EQ(Counted::live, 2);
        // A copy of the shrunk list holds it inside.
        const List copy = list;
        EXPECT_EQ(copy.capacity(), 2u);
        EXPECT_EQ(copy, list);

        list.resize(5);
        EXPECT_EQ(list.size(), 5u);
        // Elements added by resize are default-constructed.
        EXPECT_EQ(list[4].text, "");
        list.clear();
        EXPECT_TRUE(list.empty());
        list.push_back({"again"});
        EXPECT_EQ(Texts(list), (std::vector<std::string>{"again"}));
    }
    EXPECT_EQ(Counted::live, 0);
}

TEST(InlineList, CopiesAndMovesInsideAndOnTheHeap) {
    // One and two fit inside, two exactly filling it; three and seven spill.
    for (const std::size_t count : {1u, 2u, 3u, 7u}) {
        {
            List original;
            // Each text has its own length, so swapped or repeated elements would make a
            // comparison fail.
            for (std::size_t i = 0; i < count; ++i) original.push_back(Counted{std::string(i + 20, 'x')});
            List copy = original;
            EXPECT_EQ(copy, original) << count;
            copy.front().text = "changed";
            EXPECT_NE(original.front().text, "changed") << count;

            List moved = std::move(copy);
            // The list promises an empty source after a move, which is more than the usual valid
            // but unspecified state.
            EXPECT_TRUE(copy.empty()) << count;
            EXPECT_EQ(moved.front().text, "changed") << count;
            EXPECT_EQ(moved.size(), count) << count;

            // Three elements put the target on the heap first, so for counts 1 and 2 the
            // assignment comes from a list of the other layout.
            List assigned{{"old"}, {"ones"}, {"here"}};
            assigned = original;
            EXPECT_EQ(assigned, original) << count;
            assigned = std::move(moved);
            EXPECT_EQ(assigned.front().text, "changed") << count;
            // Only original and assigned may still own elements: a count of 7 leaves 14 alive.
            EXPECT_EQ(Counted::live, static_cast<int>(2 * count)) << count;
        }
        EXPECT_EQ(Counted::live, 0) << count;
    }
}

} // namespace
} // namespace yard
