#include "engine/core/Object.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

namespace yard {

// Only the pages in use are ever touched, so the table costs what the live objects need.
std::uint32_t ObjectId::liveSerials[kMaxObjects];

namespace {

struct Slots {
    std::mutex mutex;
    std::vector<std::uint32_t> free;
    std::uint32_t used = 0;
    std::uint32_t lastSerial = 0;
};

Slots& TheSlots() {
    static Slots& slots = *new Slots; // Never destroyed: static objects may outlive it.
    return slots;
}

std::vector<void (*)()>& EndOfRunCalls() {
    static std::vector<void (*)()> calls;
    return calls;
}

} // namespace

Object::Object() {
    Slots& slots = TheSlots();
    const std::lock_guard lock(slots.mutex);
    if (slots.free.empty()) {
        if (slots.used == ObjectId::kMaxObjects) throw std::length_error("Too many objects");
        slots.free.push_back(slots.used++);
    }
    if (++slots.lastSerial == 0) ++slots.lastSerial;
    _id = {slots.free.back(), slots.lastSerial};
    slots.free.pop_back();
    ObjectId::liveSerials[_id.index] = _id.serial;
}

void Object::Retire() {
    Slots& slots = TheSlots();
    const std::lock_guard lock(slots.mutex);
    if (!_id.IsAlive()) return;
    ObjectId::liveSerials[_id.index] = 0;
    slots.free.push_back(_id.index);
}

void ThrowNullReference(bool wasDestroyed) {
    throw NullReferenceError(wasDestroyed ? "A destroyed object was used" : "A null reference was used");
}

std::array<std::uintptr_t, 2> DelegateKey::Unique() {
    static std::atomic<std::uintptr_t> count = 0;
    return {0, ++count};
}

void detail::AtEndOfRun(void (*release)()) {
    EndOfRunCalls().push_back(release);
}

void detail::EndRun() {
    // A destructor may bring another instance to life; it is then next in turn.
    while (!EndOfRunCalls().empty()) {
        const auto release = EndOfRunCalls().back();
        EndOfRunCalls().pop_back();
        release();
    }
}

} // namespace yard
