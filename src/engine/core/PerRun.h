#pragma once

namespace yard {

namespace detail {
template <class T>
inline T* perRunInstance = nullptr;

void AtEndOfRun(void (*release)());
/// Destroys the run's instances, newest first.
void EndRun();
} // namespace detail

/// The one `T` of this run of the engine: made on first use, destroyed after all scenes when the engine stops.
/// Use it in place of mutable statics, so that the program can start again in the same process.
/// The first use must be on the main thread.
template <class T>
T& PerRun() {
    if (!detail::perRunInstance<T>) [[unlikely]] {
        detail::perRunInstance<T> = new T();
        detail::AtEndOfRun([] {
            delete detail::perRunInstance<T>;
            detail::perRunInstance<T> = nullptr;
        });
    }
    return *detail::perRunInstance<T>;
}

/// The run's `T` if it has been made and not yet destroyed. For destructors.
template <class T>
T* FindPerRun() {
    return detail::perRunInstance<T>;
}

/// Gives a true static its starting value back when the engine stops: `ResetAtEndOfRun<ambientTemperature>(18.0f)`.
template <auto& Variable, class T>
void ResetAtEndOfRun(T value) {
    static T initial;
    initial = value;
    detail::AtEndOfRun([] { Variable = initial; });
}

} // namespace yard
