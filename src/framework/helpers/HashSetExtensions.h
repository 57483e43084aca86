/*
 * Adds bulk insertion and access by position to std::unordered_set, relying on the set itself to
 * drop duplicates.
 */
#pragma once

#include <iterator>
#include <unordered_set>

namespace yard {

template <class T>
using HashSet_Flash = std::unordered_set<T>;

namespace HashSetExtensions {

template <class T>
bool IsNullOrEmpty(const std::unordered_set<T>& set) {
    return set.empty();
}

// type_identity_t keeps the item out of deduction, so T comes from the set and the item converts
// to it.
template <class T>
void AddIfNotContains(std::unordered_set<T>& set, const std::type_identity_t<T>& item) {
    set.insert(item);
}

template <class T, class Items>
void AddRange(std::unordered_set<T>& set, const Items& items) {
    set.insert(std::begin(items), std::end(items));
}

template <class T, class Items>
void AddRangeIfNotContains(std::unordered_set<T>& set, const Items& items) {
    for (const T& item : items) AddIfNotContains(set, item);
}

/// The item `index` steps into the set's own order, or null beyond its end.
template <class T>
const T* ItemAtIndexLinear(const std::unordered_set<T>& set, int index) {
    // ssize is signed, so the comparison with an int index is sound.
    if (index < 0 || index >= std::ssize(set)) return nullptr;
    // Walks from the beginning, so the cost grows with the index.
    return &*std::next(set.begin(), index);
}

} // namespace HashSetExtensions
} // namespace yard
