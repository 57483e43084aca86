/*
 * Appends to and deletes from the caller's own vector in place.
 */
#pragma once

#include <utility>
#include <vector>

#include "framework/logging/CustomDebug.h"

namespace yard::ArrayHelper {

template <class T>
T& AddArrayElement(std::vector<T>& array, std::type_identity_t<T> item = {}) {
    // The reference points into the vector's storage, so a later append that reallocates makes it
    // dangle.
    return array.emplace_back(std::move(item));
}

/// A bad index is logged and changes nothing.
template <class T>
void DeleteArrayElement(std::vector<T>& array, int index) {
    // With three elements, 0 to 2 pass and 3 is refused.
    if (index < 0 || index >= std::ssize(array)) {
        CustomDebug::LogWarningFormat("invalid index in DeleteArrayElement: {}", index);
        return;
    }
    array.erase(array.begin() + index);
}

} // namespace yard::ArrayHelper
