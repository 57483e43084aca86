#pragma once

#include <array>
#include <cstddef>
#include <mutex>

namespace yard {

/// Memory for many small objects of a family: fixed-size slots carved, in order, from large blocks, one run of
/// blocks per size. Objects of one class made one after another lie side by side, so that a walk over them reads
/// memory in long runs instead of one scattered object after another. A freed slot is the next one handed out, so a
/// run stays dense while objects come and go; blocks are never returned. Sizes past a few kilobytes, and every size
/// under the address sanitizer (which must see each object freed), go to the ordinary heap.
class Slabs {
public:
    void* Take(std::size_t bytes, std::size_t alignment);
    void Give(void* memory, std::size_t bytes, std::size_t alignment) noexcept;

private:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 8192;
    static constexpr std::size_t kBlockBytes = 256 * 1024;
    static constexpr std::size_t kBlockAlignment = 64;

    struct FreeSlot {
        FreeSlot* next;
    };
    struct Run {
        FreeSlot* free = nullptr;
        std::byte* next = nullptr;
        std::byte* end = nullptr;
    };

    static bool Fits(std::size_t bytes, std::size_t alignment);
    static std::size_t SlotBytes(std::size_t bytes, std::size_t alignment);
    Run& RunOf(std::size_t slot, std::size_t alignment);

    std::mutex _mutex;
    // Slots of an over-aligned class start on its alignment, so they are kept apart from plain ones of the same size.
    std::array<Run, kLargest / kGranule + 1> _plain{};
    std::array<Run, kLargest / kGranule + 1> _aligned{};
};

/// The allocation functions of a class whose objects (and its subclasses') take their memory from slabs: declared in
/// the class, defined in one source file with YARD_SLAB_ALLOCATED(Class, the Slabs to use).
#define YARD_SLAB_ALLOCATION_FUNCTIONS                                        \
    static void* operator new(std::size_t bytes);                             \
    static void* operator new(std::size_t bytes, std::align_val_t alignment); \
    static void operator delete(void* memory, std::size_t bytes) noexcept;    \
    static void operator delete(void* memory, std::size_t bytes, std::align_val_t alignment) noexcept;

#define YARD_SLAB_ALLOCATED(Class, family)                                                              \
    void* Class::operator new(std::size_t bytes) {                                                      \
        return (family).Take(bytes, __STDCPP_DEFAULT_NEW_ALIGNMENT__);                                  \
    }                                                                                                   \
    void* Class::operator new(std::size_t bytes, std::align_val_t alignment) {                          \
        return (family).Take(bytes, static_cast<std::size_t>(alignment));                               \
    }                                                                                                   \
    void Class::operator delete(void* memory, std::size_t bytes) noexcept {                             \
        (family).Give(memory, bytes, __STDCPP_DEFAULT_NEW_ALIGNMENT__);                                 \
    }                                                                                                   \
    void Class::operator delete(void* memory, std::size_t bytes, std::align_val_t alignment) noexcept { \
        (family).Give(memory, bytes, static_cast<std::size_t>(alignment));                              \
    }

} // namespace yard
