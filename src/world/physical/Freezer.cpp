/*
 * Counts freeze requests per body and changes the body's type only at the first request and at the
 * last release. FrozenObject stays apart from that count: it stops a limb's rotting when created
 * and puts the earlier setting back when destroyed.
 */
#include "world/physical/Freezer.h"

#include <map>

#include "bodies/wounds/BodyPartVisualBeh.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Rigidbody.h"
#include "world/utils/RefInt.h"

namespace yard {

namespace {

struct FrozenBodies {
    std::map<Ref<Rigidbody>, RefInt> stack;
};

FrozenBodies& State() {
    return PerRun<FrozenBodies>();
}

} // namespace

namespace Freezer {

void RequestFreeze(Rigidbody* body) {
    if (!body) return;
    const auto [entry, added] = State().stack.try_emplace(body);
    entry->second.Increment();
    if (added) body->SetType(BodyType::Static);
}

void RequestUnfreeze(Rigidbody* body) {
    if (!body) return;
    auto& stack = State().stack;
    const auto entry = stack.find(body);
    // A release without a request is ignored, so it cannot turn a body dynamic.
    if (entry == stack.end()) return;
    entry->second.Decrement();
    // Requested twice and released once, a body has a count of 1 and stays static.
    if (entry->second.value > 0) return;
    stack.erase(entry);
    // What it was before is not kept: a frozen body always thaws dynamic.
    if (!body->IsPendingDestroy()) body->SetType(BodyType::Dynamic);
}

void Clear() {
    State().stack.clear();
}

} // namespace Freezer

void FrozenObject::OnCreate() {
    if (BodyPartVisualBeh* skin = GetComponent<BodyPartVisualBeh>()) {
        _skin = skin;
        _shouldRotOriginal = skin->shouldRot;
        skin->shouldRot = false;
    }
}

void FrozenObject::OnDestroy() {
    if (BodyPartVisualBeh* skin = _skin) skin->shouldRot = _shouldRotOriginal;
}

} // namespace yard
