/*
 * A request is rounded to a slot size, then served under one lock from that size's run: a freed
 * slot first, else the next piece of the current block. Give must receive the size and alignment
 * that Take had, since it works out the run from them again.
 */
#include "engine/core/Slabs.h"

#include <algorithm>
#include <new>

namespace yard {

bool Slabs::Fits(std::size_t bytes, std::size_t alignment) {
#if defined(__SANITIZE_ADDRESS__)
    (void)bytes;
    (void)alignment;
    return false;
#else
    return bytes <= kLargest && alignment <= kBlockAlignment;
#endif
}

std::size_t Slabs::SlotBytes(std::size_t bytes, std::size_t alignment) {
    const std::size_t unit = std::max(kGranule, alignment);
    // A slot must be able to hold a FreeSlot. 40 bytes take 48 at alignment 16, and 64 at
    // alignment 64.
    return (std::max(bytes, sizeof(FreeSlot)) + unit - 1) / unit * unit;
}

Slabs::Run& Slabs::RunOf(std::size_t slot, std::size_t alignment) {
    auto& runs = alignment > kGranule ? _aligned : _plain;
    return runs[slot / kGranule];
}

void* Slabs::Take(std::size_t bytes, std::size_t alignment) {
    if (!Fits(bytes, alignment)) return ::operator new (bytes, std::align_val_t{alignment});
    const std::size_t slot = SlotBytes(bytes, alignment);
    const std::lock_guard lock(_mutex);
    Run& run = RunOf(slot, alignment);
    if (run.free) {
        void* memory = run.free;
        run.free = run.free->next;
        return memory;
    }
    // A new run has no block, so its first request also lands here.
    if (run.next + slot > run.end) {
        const std::size_t blockBytes = std::max(kBlockBytes, slot * 8);
        run.next = static_cast<std::byte*>(::operator new (blockBytes, std::align_val_t{kBlockAlignment}));
        run.end = run.next + blockBytes;
    }
    void* memory = run.next;
    run.next += slot;
    return memory;
}

void Slabs::Give(void* memory, std::size_t bytes, std::size_t alignment) noexcept {
    if (!memory) return;
    if (!Fits(bytes, alignment)) return ::operator delete (memory, bytes, std::align_val_t{alignment});
    const std::size_t slot = SlotBytes(bytes, alignment);
    const std::lock_guard lock(_mutex);
    Run& run = RunOf(slot, alignment);
    // The link overwrites the freed memory itself, so the list needs no storage of its own.
    run.free = ::new (memory) FreeSlot{run.free};
}

} // namespace yard
