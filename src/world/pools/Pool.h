/*
 * Recycles objects through two lists, free and in use, with each tracked object in exactly one of
 * them. RequestObject takes from the free list, making one object first if it is empty, and
 * ReturnToPool moves the object back. A subclass decides how to make an object, how to reset it
 * and what to give beyond the capacity; TraversalSetPool does so for sets of visited objects.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace yard {

namespace sandbox {

/// Lends out plain objects and takes them back. It makes them one by one as they are needed, up to its capacity.
template <class T>
class Pool {
public:
    using Handle = std::shared_ptr<T>;

    // Reserves room in both lists but makes no objects yet. The capacity must not be negative: the
    // cast would turn it into a huge size, and reserve would throw.
    explicit Pool(int maximumCapacity) : _maximumCapacity(maximumCapacity) {
        _freeToUse.reserve(static_cast<std::size_t>(maximumCapacity));
        _currentlyInUse.reserve(static_cast<std::size_t>(maximumCapacity));
    }
    virtual ~Pool() = default;

    int MaximumCapacity() const { return _maximumCapacity; }
    int CreatedAmount() const { return _createdAmount; }
    int AmountInUse() const { return static_cast<int>(_currentlyInUse.size()); }

    /// Never fails: beyond the capacity it warns and gives an object that it does not track.
    virtual Handle RequestObject() {
        // With a capacity of 2 and both objects lent, a third request gets the fallback, and
        // AmountInUse stays 2.
        if (_freeToUse.empty()) {
            if (_createdAmount >= _maximumCapacity) {
                Log::Warning("Pool can't satisfy demand because the MaximumCapacity is too low.");
                return GetOverCapacityFallback();
            }
            Prefill();
        }
        return GetExistingFromPool();
    }

    virtual void ReturnToPool(const Handle& object) {
        // Finds the object by identity. A fallback object was never listed, so it too ends in the
        // warning and is not kept.
        const auto lent = std::ranges::find(_currentlyInUse, object);
        if (lent == _currentlyInUse.end()) {
            Log::Warning("Object that was returned to the pool was already in the pool.");
            return;
        }
        // Copy first, then erase, as erasing ends the element that the iterator points to.
        _freeToUse.push_back(*lent);
        _currentlyInUse.erase(lent);
    }

    // Adds one object per call and does not look at the capacity; RequestObject checks that
    // beforehand.
    virtual void Prefill() {
        _freeToUse.push_back(CreateFresh());
        ++_createdAmount;
    }

protected:
    virtual Handle GetExistingFromPool() {
        if (_freeToUse.empty()) return nullptr;
        Handle object = std::move(_freeToUse.back());
        _freeToUse.pop_back();
        // The reset happens on the way out, so a returned object keeps its old content until it is
        // lent again.
        ResetObjectForNextUse(*object);
        // The caller gets a copy of the handle, so the pool shares ownership while the object is
        // on loan.
        return _currentlyInUse.emplace_back(std::move(object));
    }

    virtual Handle CreateFresh() = 0;
    virtual void ResetObjectForNextUse(T& object) = 0;
    virtual Handle GetOverCapacityFallback() = 0;

private:
    int _maximumCapacity;
    int _createdAmount = 0;
    std::vector<Handle> _freeToUse;
    std::vector<Handle> _currentlyInUse;
};

} // namespace sandbox

/// The objects that an activation signal has passed.
using TraversalSet = std::unordered_set<Ref<Object>>;

class TraversalSetPool final : public sandbox::Pool<TraversalSet> {
public:
    using Pool::Pool;

private:
    Handle CreateFresh() override { return std::make_shared<TraversalSet>(); }
    void ResetObjectForNextUse(TraversalSet& set) override { set.clear(); }
    Handle GetOverCapacityFallback() override { return CreateFresh(); }
};

} // namespace yard
