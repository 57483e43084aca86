#include <gmock/gmock.h>

#include <cstdint>

#include "support/EngineTest.h"

namespace yard {
namespace {

// Of a size that no other component shares, so that its slab holds nothing else.
class Odd final : public Component {
public:
    std::byte pad[1234] = {};
};

class alignas(64) Lined final : public Component {
public:
    float hot[4] = {};
};

class Huge final : public Component {
public:
    std::byte bulk[20000] = {};
};

using ComponentMemoryTest = EngineTest;

TEST_F(ComponentMemoryTest, AClassKeepsItsAlignmentAndAFreedSlotServesTheNextOfItsSize) {
    SceneObject& object = SceneObject::Create("holder");
    for (int i = 0; i < 100; ++i) {
        const auto address = reinterpret_cast<std::uintptr_t>(&object.AddComponent<Lined>());
        ASSERT_EQ(address % 64, 0u) << "component " << i;
    }
    Huge& huge = object.AddComponent<Huge>();
    huge.bulk[sizeof huge.bulk - 1] = std::byte{7};

    auto* first = new Odd;
    delete first;
    auto* second = new Odd;
    auto* third = new Odd;
#if !defined(__SANITIZE_ADDRESS__)
    // (The sanitizer's own allocator keeps freed memory aside, to catch reads after the end.)
    EXPECT_EQ(second, first);
    // Made one after the other, two components of one class lie side by side.
    EXPECT_EQ(reinterpret_cast<std::byte*>(third) - reinterpret_cast<std::byte*>(second),
              static_cast<std::ptrdiff_t>((sizeof(Odd) + 15) / 16 * 16));
#endif
    delete second;
    delete third;
}

} // namespace
} // namespace yard
