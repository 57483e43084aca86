#pragma once

namespace yard {

/// A count of requests.
struct RefInt {
    int value = 0;

    void Increment() { ++value; }
    void Decrement() { --value; }
};

} // namespace yard
