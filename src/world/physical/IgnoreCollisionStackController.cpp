/*
 * Counts, for each pair of colliders, the requests that their collision be ignored. The physics is
 * told only when the first request for a pair arrives and when its last is released or the pair is
 * forced back. Requests from several callers can thus overlap without one ending another's.
 */
#include "world/physical/IgnoreCollisionStackController.h"

#include <cstdint>
#include <unordered_map>

#include "engine/core/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/utils/RefInt.h"

namespace yard {

namespace {

/// Two colliders in either order.
struct ColliderPair {
    Ref<Collider> a;
    Ref<Collider> b;

    bool operator==(const ColliderPair& other) const {
        return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    }
};

struct ColliderPairHash {
    std::size_t operator()(const ColliderPair& pair) const noexcept {
        const auto ha = static_cast<std::uint32_t>(pair.a.Identity().serial);
        const auto hb = static_cast<std::uint32_t>(pair.b.Identity().serial);
        // Order-free, in wrapping 32-bit arithmetic.
        const std::uint32_t low = std::min(ha, hb), high = std::max(ha, hb);
        // Pairs that compare equal must hash alike, so the serials are sorted first: 7 and 3 give
        // low 3 and high 7 in either order.
        return low + high * static_cast<std::uint32_t>(-1521134295) + 1103198657u;
    }
};

struct IgnoredPairs {
    std::unordered_map<ColliderPair, RefInt, ColliderPairHash> stack;
};

IgnoredPairs& State() {
    return PerRun<IgnoredPairs>();
}

// Requests and releases that name a null or dying collider do nothing, and the counts stay as they
// are.
bool BothLive(const Collider* a, const Collider* b) {
    return a && b && !a->IsPendingDestroy() && !b->IsPendingDestroy();
}

} // namespace

namespace IgnoreCollisionStackController {

void IgnoreCollisionSubstituteMethod(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) return;
    if (ignore) {
        RequestIgnoreCollision(a, b);
    } else {
        RequestDontIgnoreCollision(a, b);
    }
}

void RequestIgnoreCollision(Collider* a, Collider* b) {
    if (!BothLive(a, b)) return;
    const auto [entry, added] = State().stack.try_emplace(ColliderPair{a, b});
    entry->second.Increment();
    if (added) Physics::SetIgnored(*a, *b, true);
}

void RequestDontIgnoreCollision(Collider* a, Collider* b) {
    if (!BothLive(a, b)) return;
    auto& stack = State().stack;
    const auto entry = stack.find(ColliderPair{a, b});
    if (entry == stack.end()) return;
    entry->second.Decrement();
    if (entry->second.value > 0) return;
    stack.erase(entry);
    Physics::SetIgnored(*a, *b, false);
}

void ForceDontIgnoreCollision(Collider* a, Collider* b) {
    if (!BothLive(a, b)) return;
    // Drops the pair whatever its count; releases that come later find no entry and do nothing. A
    // pair that was not counted here is left alone.
    if (State().stack.erase(ColliderPair{a, b}) > 0) Physics::SetIgnored(*a, *b, false);
}

// Forgets the counts without telling the physics.
void Clear() {
    State().stack.clear();
}

} // namespace IgnoreCollisionStackController

} // namespace yard
