/*
 * Subscribes to the disintegration of the physical objects found at start, and keeps a running
 * count of those events.
 */
#include "world/destruction/DisintegrationCounterBehaviour.h"

#include "world/physical/PhysicalBeh.h"

namespace yard {

void DisintegrationCounterBehaviour::Describe(TypeBuilder<DisintegrationCounterBehaviour>& type) {
    type.Field("disintegrationCount", &DisintegrationCounterBehaviour::disintegrationCount);
}

// The list is filled once: an object that joins the group later is not listened to.
void DisintegrationCounterBehaviour::OnStart() {
    for (PhysicalBeh* child : GetComponentsInChildren<PhysicalBeh>()) {
        _children.emplace_back(child);
        child->onDisintegration += {this, &DisintegrationCounterBehaviour::Count};
    }
}

void DisintegrationCounterBehaviour::OnDestroy() {
    // Children that are already gone need no unsubscribing. A live one would otherwise keep
    // calling Count on a component that no longer exists.
    for (const Ref<PhysicalBeh>& child : _children) {
        if (PhysicalBeh* live = child) live->onDisintegration -= {this, &DisintegrationCounterBehaviour::Count};
    }
}

void DisintegrationCounterBehaviour::Count(PhysicalBeh& /*disintegrated*/) {
    ++disintegrationCount;
    const auto remaining = std::ranges::count_if(_children, [](const Ref<PhysicalBeh>& child) { return child; });
    if (disintegrationCount >= remaining) Destroy(Owner());
}

} // namespace yard
