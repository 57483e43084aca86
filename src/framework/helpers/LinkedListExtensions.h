/*
 * Tests a std::list for emptiness and appends whole ranges at its end, keeping the order of the
 * items.
 */
#pragma once

#include <iterator>
#include <list>

namespace yard::LinkedListExtensions {

template <class T>
bool IsNullOrEmpty(const std::list<T>& list) {
    return list.empty();
}

template <class T, class Items>
void AddRangeAsLast(std::list<T>& list, const Items& items) {
    list.insert(list.end(), std::begin(items), std::end(items));
}

} // namespace yard::LinkedListExtensions
