#include "engine/core/LargePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace yard {
namespace {

/// The flags that the system keeps for the mapping holding `address`, or "" where it has none.
std::string MappingFlags(const void* address) {
    std::ifstream maps("/proc/self/smaps");
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t start = 0, end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> start >> dash >> end && dash == '-') {
            inside = start <= wanted && wanted < end;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line;
        }
    }
    return "";
}

TEST(LargePages, HeapGrowsIntoMemoryMarkedForThem) {
#if defined(__GLIBC__) && defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
    constexpr bool kOffered = true;
#else
    constexpr bool kOffered = false;
#endif
    if (!kOffered) GTEST_SKIP() << "no large pages for the heap here";
    // A system built without them refuses the mark.
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
        GTEST_SKIP() << "the system has no large pages";
    BackHeapWithLargePages();
    BackHeapWithLargePages(); // the second call changes nothing
    // Larger than anything freed so far, so it comes from the heap's top; small enough to stay in the heap.
    const std::unique_ptr<char, decltype(&std::free)> block(static_cast<char*>(std::malloc(8 << 20)), &std::free);
    ASSERT_TRUE(block);
    EXPECT_NE(MappingFlags(block.get() + (4 << 20)).find(" hg"), std::string::npos);
}

} // namespace
} // namespace yard
