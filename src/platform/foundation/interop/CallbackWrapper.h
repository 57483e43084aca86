#pragma once

#include <cstdint>
#include <memory>

namespace yard::native_interop {

/// A transient wrapper can be called back once; any other until it is disposed.
enum class CallbackWrapperOptions { None = 0, Transient = 1, Default = Transient };

/// Stands for a wrapper in foreign code. It is a number that is never used twice, not an address, so a late or
/// repeated call finds nothing instead of freed memory.
using CallbackToken = std::intptr_t;

/// Lets a native library call back into the game. Must be owned by a `std::shared_ptr`: once it has a token it keeps
/// itself alive until the token is freed.
class CallbackWrapper : public std::enable_shared_from_this<CallbackWrapper> {
public:
    virtual ~CallbackWrapper() = default;

    CallbackWrapperOptions Options() const { return _options; }
    bool IsTransient() const { return _options == CallbackWrapperOptions::Transient; }

    /// The same token on every call, for as long as it has not been freed.
    CallbackToken ToIntPtr();
    void Dispose();

    /// Null for an unknown token or a wrapper of another type. Frees the token unless it gives a lasting wrapper.
    template <typename Wrapper>
    static std::shared_ptr<Wrapper> FromIntPtr(CallbackToken token) {
        const auto isWanted = [](CallbackWrapper& wrapper) { return dynamic_cast<Wrapper*>(&wrapper) != nullptr; };
        return std::dynamic_pointer_cast<Wrapper>(Resolve(token, isWanted));
    }

protected:
    explicit CallbackWrapper(CallbackWrapperOptions options) : _options(options) {}

private:
    static std::shared_ptr<CallbackWrapper> Resolve(CallbackToken token, bool (*isWanted)(CallbackWrapper&));

    CallbackWrapperOptions _options;
    CallbackToken _token = 0;
};

} // namespace yard::native_interop
