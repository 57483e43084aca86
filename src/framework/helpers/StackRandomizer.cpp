/*
 * Draws from a run of consecutive integers by filtering out the recent picks, choosing among the
 * rest and recording the choice.
 */
#include "framework/helpers/StackRandomizer.h"

#include <algorithm>

#include "framework/helpers/ArrayExtension.h"

namespace yard {

// Start 10, count 3 and stack size 5 give the values 10 to 12 and a stack of 2, so one candidate
// is left.
StackRandomizer::StackRandomizer(int startValue, int count, int stackSize)
    : _stackSize(std::min(stackSize, count - 1)) {
    ArrayExtension::InitWith(
        _objects, [startValue](int i) { return startValue + i; }, count);
}

int StackRandomizer::GetRandomIndex() {
    _copyArray.clear();
    for (const int candidate : _objects) {
        if (std::ranges::find(_stack, candidate) == _stack.end()) _copyArray.push_back(candidate);
    }
    const int pick = ArrayExtension::RandomObject(_copyArray);
    _stack.push_back(pick);
    // Keeps the blocked values below `count`. With a count of 1 the pick is dropped again at once
    // and stays available.
    if (std::ssize(_stack) > _stackSize) _stack.erase(_stack.begin());
    return pick;
}

} // namespace yard
