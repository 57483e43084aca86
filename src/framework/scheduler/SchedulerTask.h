#pragma once

#include <memory>
#include <optional>

#include "engine/core/Delegate.h"

namespace yard {

/// The owner of scheduled calls, held weakly. It is known to be gone if it is an Object or was given as a shared
/// pointer; any other owner must unschedule its calls before it ends.
class SchedulerTarget {
public:
    SchedulerTarget(std::nullptr_t = nullptr) {}
    template <class T>
    SchedulerTarget(const T* target) : _address(DelegateKey::Address(target)), _life(IdentityOf(target)) {}
    template <class T>
    SchedulerTarget(const std::shared_ptr<T>& target) : SchedulerTarget(target.get()) {
        if (target.use_count() > 0) _owner = target;
    }

    bool IsGone() const { return _life.IsDead() || (_owner && _owner->expired()); }
    explicit operator bool() const { return _address && !IsGone(); }
    bool operator==(const SchedulerTarget& other) const { return _address == other._address && _life == other._life; }

private:
    const void* _address = nullptr;
    ObjectId _life;
    std::optional<std::weak_ptr<const void>> _owner;
};

/// One scheduled call. Times are in seconds.
struct SchedulerTask {
    /// Without a live target the task never fires.
    SchedulerTarget target;
    Action method;
    float interval = 0;
    bool isNeedUnscaledDeltaTime = false;
    /// It fires only once.
    bool autoRemove = false;
    float elapsed = 0;
    bool paused = false;

    /// Lets time pass, and says whether the call is due. One interval is used up; the excess carries over.
    bool CustomUpdate(float deltaTime);
    float GetRemainingTime() const;
};

} // namespace yard
