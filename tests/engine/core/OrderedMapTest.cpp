/*
 * Checks that overwriting a key keeps its place, while removing and adding it again moves it to
 * the end.
 */
#include "engine/core/OrderedMap.h"

#include <gtest/gtest.h>

namespace yard {
namespace {

TEST(OrderedMap, KeepsTheOrderOfFirstInsertion) {
    using Map = OrderedMap<std::string, int>;
    Map map{{"z", 1}, {"a", 2}, {"m", 3}};
    map.Set("z", 4);
    map.Remove("a");
    // Starts from a fresh 0, not the removed 2.
    map["a"] += 5;
    EXPECT_EQ(map, (Map{{"z", 4}, {"m", 3}, {"a", 5}}));
    EXPECT_THROW(map.Add("m", 0), std::invalid_argument);
    EXPECT_THROW(map.at("q"), std::out_of_range);
}

} // namespace
} // namespace yard
