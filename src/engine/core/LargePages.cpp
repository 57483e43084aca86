#include "engine/core/LargePages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#if defined(__GLIBC__) && defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
#define YARD_HEAP_LARGE_PAGES 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace yard {

namespace {

#if defined(YARD_HEAP_LARGE_PAGES)
constexpr std::size_t kLargePage = 2 * 1024 * 1024;
constexpr std::size_t kSetAside = 256 * 1024 * 1024;
// What the allocator pads a growth of its heap with when left to itself.
constexpr int kUsualTopPad = 128 * 1024;
// Blocks up to this size stay in the heap instead of being mapped one by one in small pages.
constexpr int kMappedFrom = 32 * 1024 * 1024;

void SetAside() {
    // Freed memory at the heap's top is kept rather than handed back, so that the marked range stays in use.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kSetAside));
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    auto* const before = static_cast<std::byte*>(sbrk(0));
    // A block larger than any free one makes the heap grow, by the block and the pad; freed, it joins the heap's top.
    mallopt(M_TOP_PAD, static_cast<int>(kSetAside));
    // (Through a volatile pointer: the compiler may drop a block that is freed unused, and with it the growth.)
    void* volatile block = std::malloc(4 * kLargePage);
    std::free(block);
    mallopt(M_TOP_PAD, kUsualTopPad);
    auto* const after = static_cast<std::byte*>(sbrk(0));
    if (before == reinterpret_cast<std::byte*>(-1) || after <= before) return;
    // Large pages can back only the whole large pages inside the range.
    const auto first = (reinterpret_cast<std::uintptr_t>(before) + kLargePage - 1) / kLargePage * kLargePage;
    const auto end = reinterpret_cast<std::uintptr_t>(after) / kLargePage * kLargePage;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE); // a hint: failure is fine
}
#endif

} // namespace

void BackHeapWithLargePages() {
#if defined(YARD_HEAP_LARGE_PAGES)
    static std::once_flag once;
    std::call_once(once, SetAside);
#endif
}

} // namespace yard
