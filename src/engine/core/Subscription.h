#pragma once

#include <functional>
#include <utility>

namespace yard {

/// Something that lets go of what it holds on request, before and apart from its destructor.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Ends a registration when it is disposed, overwritten or destroyed.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : _end(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : _end(std::exchange(other._end, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            _end = std::exchange(other._end, nullptr);
        }
        return *this;
    }
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (const auto end = std::exchange(_end, nullptr)) end();
    }
    explicit operator bool() const { return static_cast<bool>(_end); }

private:
    std::function<void()> _end;
};

} // namespace yard
