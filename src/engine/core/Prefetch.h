#pragma once

#include <cstddef>

namespace yard {

/// How many entries ahead a walk over objects that lie all over the heap asks for their memory. Far enough for the
/// memory to arrive while the entries between are handled, near enough that it is still cached when reached.
inline constexpr std::size_t kPrefetchDistance = 6;

/// Asks for the cache lines that hold `bytes` from `address` on, without waiting for them. Never faults, so the
/// address may be that of an object that is gone.
inline void Prefetch(const void* address, std::size_t bytes = 1) {
    constexpr std::size_t kLine = 64;
    const char* start = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += kLine) __builtin_prefetch(start + offset);
    // Asking ahead changes nothing that the compiler can see, so a function that does nothing else would count as
    // free of effects, and its calls would be dropped wherever it is not inlined first: this keeps them.
    asm volatile("" : : "r"(start));
}

} // namespace yard
