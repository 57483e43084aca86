#pragma once

#include <vector>

namespace yard {

/// Draws integers at random, never repeating one of its last `stackSize` picks.
class StackRandomizer {
public:
    /// `count` is at least 1. `stackSize` is lowered where it would leave nothing to pick.
    StackRandomizer(int count, int stackSize) : StackRandomizer(0, count, stackSize) {}
    StackRandomizer(int startValue, int count, int stackSize);

    int GetRandomIndex();

private:
    int _stackSize;
    std::vector<int> _objects;
    std::vector<int> _stack;     ///< Recent picks, oldest first.
    std::vector<int> _copyArray; ///< Scratch: the candidates allowed now.
};

} // namespace yard
