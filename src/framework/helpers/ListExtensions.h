#pragma once

#include <utility>
#include <vector>

#include "framework/helpers/Errors.h"

/// A list read as a queue, and its ends read without a count check.
namespace yard::ListExtensions {

template <class T>
bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}

/// The default value for an empty list.
template <class T>
T First(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}

/// The default value for an empty list.
template <class T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

/// Throws for an empty list.
template <class T>
const T& Peek(const std::vector<T>& list) {
    if (list.empty()) throw IndexOutOfRangeError("The list is empty.");
    return list.front();
}

/// Throws for an empty list.
template <class T>
T Dequeue(std::vector<T>& list) {
    if (list.empty()) throw IndexOutOfRangeError("The list is empty.");
    T item = std::move(list.front());
    list.erase(list.begin());
    return item;
}

template <class T>
void Enqueue(std::vector<T>& list, std::type_identity_t<T> item) {
    list.push_back(std::move(item));
}

} // namespace yard::ListExtensions
