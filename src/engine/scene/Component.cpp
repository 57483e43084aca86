#include "engine/scene/Component.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "engine/async/Routine.h"
#include "engine/scene/Lifecycle.h"

namespace yard {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer must see every component freed, to catch a read after its end.
constexpr bool kSlabs = false;
#else
constexpr bool kSlabs = true;
#endif

/// Fixed-size slots carved from large blocks. A freed slot is the next one handed out, so a slab stays dense while
/// objects come and go; blocks are never returned.
class Slabs {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 8192;
    static constexpr std::size_t kBlockBytes = 256 * 1024;
    static constexpr std::size_t kBlockAlignment = 64;

    void* Take(std::size_t bytes, std::size_t alignment) {
        const std::size_t slot = SlotBytes(bytes, alignment);
        std::lock_guard lock(_mutex);
        Pool& pool = PoolOf(slot, alignment);
        if (pool.free) {
            void* memory = pool.free;
            pool.free = pool.free->next;
            return memory;
        }
        if (pool.next + slot > pool.end) {
            const std::size_t blockBytes = std::max(kBlockBytes, slot * 8);
            pool.next = static_cast<std::byte*>(::operator new (blockBytes, std::align_val_t{kBlockAlignment}));
            pool.end = pool.next + blockBytes;
        }
        void* memory = pool.next;
        pool.next += slot;
        return memory;
    }

    void Give(void* memory, std::size_t bytes, std::size_t alignment) noexcept {
        const std::size_t slot = SlotBytes(bytes, alignment);
        std::lock_guard lock(_mutex);
        Pool& pool = PoolOf(slot, alignment);
        pool.free = ::new (memory) FreeSlot{pool.free};
    }

    static bool Fits(std::size_t bytes, std::size_t alignment) {
        return kSlabs && bytes <= kLargest && alignment <= kBlockAlignment;
    }

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    struct Pool {
        FreeSlot* free = nullptr;
        std::byte* next = nullptr;
        std::byte* end = nullptr;
    };

    static std::size_t SlotBytes(std::size_t bytes, std::size_t alignment) {
        const std::size_t unit = std::max(kGranule, alignment);
        return (std::max(bytes, sizeof(FreeSlot)) + unit - 1) / unit * unit;
    }

    // Slots of an over-aligned class start on its alignment, so they are kept apart from plain ones of the same size.
    Pool& PoolOf(std::size_t slot, std::size_t alignment) {
        auto& pools = alignment > kGranule ? _aligned : _plain;
        return pools[slot / kGranule];
    }

    std::mutex _mutex;
    std::array<Pool, kLargest / kGranule + 1> _plain{};
    std::array<Pool, kLargest / kGranule + 1> _aligned{};
};

Slabs& ComponentSlabs() {
    // Never destroyed: components of static objects may outlive every other static.
    static auto* slabs = new Slabs;
    return *slabs;
}

} // namespace

void* Component::operator new(std::size_t bytes) {
    return operator new (bytes, std::align_val_t{__STDCPP_DEFAULT_NEW_ALIGNMENT__});
}

void* Component::operator new(std::size_t bytes, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    if (!Slabs::Fits(bytes, align)) return ::operator new(bytes, alignment);
    return ComponentSlabs().Take(bytes, align);
}

void Component::operator delete(void* memory, std::size_t bytes) noexcept {
    operator delete (memory, bytes, std::align_val_t{__STDCPP_DEFAULT_NEW_ALIGNMENT__});
}

void Component::operator delete(void* memory, std::size_t bytes, std::align_val_t alignment) noexcept {
    if (!memory) return;
    const auto align = static_cast<std::size_t>(alignment);
    if (!Slabs::Fits(bytes, align)) return ::operator delete(memory, bytes, alignment);
    ComponentSlabs().Give(memory, bytes, align);
}

Component::~Component() = default;

const std::string& Component::ObjectName() const {
    return _owner->Name();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _created && !_ended) Lifecycle::Get().Reconcile(*this);
}

bool Component::IsPendingDestroy() const {
    return _doomed || _owner->IsPendingDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->ActiveInHierarchy() || _ended) return {};
    if (!_routinesStopped) _routinesStopped = std::make_shared<bool>(false);
    return std::move(routine).Start(Identity(), _routinesStopped);
}

void Component::StopAllRoutines() {
    if (const auto stopped = std::move(_routinesStopped)) *stopped = true;
}

void Component::Unhook(Hook hook) {
    Lifecycle::RecordUnhandled(*this, hook);
}

} // namespace yard
