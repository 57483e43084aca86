#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <ranges>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "framework/helpers/NumericExtension.h"

/// Picks, fills and comparisons on lists. A `factory(min, max)` draws an integer from min up to, not including, max.
namespace yard::ArrayExtension {

namespace detail {

inline int DrawFromEngine(int min, int max) {
    return Random::RangeInt(min, max);
}

/// `source` is a value, a function of the indices, or a function without arguments.
template <class T, class Source, class... Index>
T Produce(Source& source, Index... index) {
    if constexpr (std::invocable<Source&, Index...>) {
        return source(index...);
    } else if constexpr (std::invocable<Source&>) {
        return source();
    } else {
        return source;
    }
}

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace detail

/// The default value for an empty list.
template <std::ranges::random_access_range List, class Factory>
std::ranges::range_value_t<List> RandomObject(const List& list, Factory factory) {
    if (std::empty(list)) return {};
    return list[factory(0, static_cast<int>(std::size(list)))];
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandomObject(const List& list) {
    return RandomObject(list, detail::DrawFromEngine);
}

template <class T, class Factory>
void Shuffle(std::vector<T>& list, Factory factory) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[factory(0, n)], list[n - 1]);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    Shuffle(list, detail::DrawFromEngine);
}

/// Distinct items in random order: at least one, at most all.
template <std::ranges::input_range Sequence>
auto RandomObjects(const Sequence& sequence, int elementsCount) {
    std::vector<std::ranges::range_value_t<Sequence>> items(std::begin(sequence), std::end(sequence));
    Shuffle(items);
    items.erase(items.begin() + std::min<std::ptrdiff_t>(std::max(elementsCount, 1), std::ssize(items)), items.end());
    return items;
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> FirstObject(const List& list) {
    if (std::empty(list)) return {};
    return list[0];
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> LastObject(const List& list) {
    if (std::empty(list)) return {};
    return list[std::size(list) - 1];
}

/// A bad index leaves the array as it is.
template <class T>
std::vector<T> RemoveAt(std::vector<T> array, int index) {
    if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
    return array;
}

/// The items only in the first list, then those only in the second.
template <class T>
std::vector<T> Diff(const std::vector<T>& list1, const std::vector<T>& list2) {
    std::vector<T> difference;
    for (const T& item : list1) {
        if (!detail::Contains(list2, item)) difference.push_back(item);
    }
    for (const T& item : list2) {
        if (!detail::Contains(list1, item)) difference.push_back(item);
    }
    return difference;
}

/// For lists of handles. A place that is null or destroyed in `list1` matches anything.
template <class Handle>
bool ArrayEqual(const std::vector<Handle>& list1, const std::vector<Handle>& list2) {
    return std::ranges::equal(list1, list2,
                              [](const Handle& left, const Handle& right) { return !left || left == right; });
}

/// For lists of handles. A null or destroyed value is never contained.
template <class Handle>
bool ArrayContains(const std::vector<Handle>& array, const std::type_identity_t<Handle>& value) {
    return value && detail::Contains(array, value);
}

/// An array of the wrong length is replaced by a blank one; its contents are not kept.
template <class T>
std::vector<T> EnsureLength(std::vector<T> array, int desiredLength, bool ensureAtLeast) {
    const bool fits = ensureAtLeast ? std::ssize(array) >= desiredLength : std::ssize(array) == desiredLength;
    if (fits) return array;
    return std::vector<T>(desiredLength);
}

/// `source` is a value, a function without arguments or a function of the index.
template <class T, class Source>
std::vector<T>& InitWith(std::vector<T>& list, Source source, int count) {
    list.clear();
    for (int i = 0; i < count; ++i) list.push_back(detail::Produce<T>(source, i));
    return list;
}

template <class T, class Source>
std::vector<T>& FillWith(std::vector<T>& array, Source source) {
    for (int i = 0; i < std::ssize(array); ++i) array[i] = detail::Produce<T>(source, i);
    return array;
}

/// Fills the rectangular `grid[i][j]` column by column.
template <class T, class Source>
std::vector<std::vector<T>>& FillWith(std::vector<std::vector<T>>& grid, Source source) {
    const auto columns = grid.empty() ? 0 : std::ssize(grid.front());
    for (int j = 0; j < columns; ++j) {
        for (int i = 0; i < std::ssize(grid); ++i) grid[i].at(j) = detail::Produce<T>(source, i, j);
    }
    return grid;
}

/// Does nothing when the item is already there. The index is clamped into the list.
template <class T>
bool InsertExclusive(std::vector<T>& list, int index, const std::type_identity_t<T>& item) {
    if (detail::Contains(list, item)) return false;
    list.insert(list.begin() + NumericExtension::Clamp(index, 0, static_cast<int>(list.size())), item);
    return true;
}

template <class T>
bool AddExclusive(std::vector<T>& list, const std::type_identity_t<T>& item) {
    return InsertExclusive(list, static_cast<int>(list.size()), item);
}

template <class T, std::ranges::input_range Items>
void AddRangeExclusive(std::vector<T>& list, const Items& items) {
    for (const T& item : items) AddExclusive(list, item);
}

/// Stops at the first item for which `breakFunc` returns true.
template <std::ranges::input_range Sequence>
void ForEach(const Sequence& sequence,
             const std::function<bool(const std::ranges::range_value_t<Sequence>&)>& breakFunc) {
    if (!breakFunc) return;
    for (const auto& item : sequence) {
        if (breakFunc(item)) return;
    }
}

} // namespace yard::ArrayExtension
