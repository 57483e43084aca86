#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace yard {

class HostObject;
class HostProxy;

using HostText = std::optional<std::string>;
using HostTextArray = std::vector<HostText>;
using HostObjectPtr = std::shared_ptr<HostObject>;
using HostProxyPtr = std::shared_ptr<HostProxy>;

/// The host refused a call: no such class, method or field, or values of the wrong kinds.
class HostCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument or result of a call that crosses between the game and its host.
class HostValue {
public:
    /// Null, which stands for an absent text, proxy or object, and for no result.
    HostValue() = default;
    HostValue(bool value) : _value(value) {}
    HostValue(int32_t value) : _value(value) {}
    HostValue(int64_t value) : _value(value) {}
    HostValue(const char* value) : _value(std::string(value)) {}
    HostValue(std::string_view value) : _value(std::string(value)) {}
    HostValue(std::string value) : _value(std::move(value)) {}
    HostValue(HostText value);
    HostValue(HostTextArray value) : _value(std::move(value)) {}
    HostValue(HostProxyPtr value);
    HostValue(HostObjectPtr value);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }

    /// The value as one of the types it can be built from. Nothing is converted: another kind throws `HostCallError`.
    /// Null reads as an empty `HostText` or pointer, but not as a `std::string`.
    template <typename T>
    T As() const {
        if constexpr (std::is_same_v<T, HostText>) {
            return IsNull() ? HostText() : HostText(As<std::string>());
        } else {
            if (const T* held = std::get_if<T>(&_value)) return *held;
            if constexpr (std::is_same_v<T, HostProxyPtr> || std::is_same_v<T, HostObjectPtr>) {
                if (IsNull()) return nullptr;
            }
            ThrowWrongKind();
        }
    }

    bool operator==(const HostValue&) const = default;

private:
    [[noreturn]] void ThrowWrongKind() const;

    std::variant<std::monostate, bool, int32_t, int64_t, std::string, HostTextArray, HostProxyPtr, HostObjectPtr>
        _value;
};

using HostArguments = std::vector<HostValue>;

} // namespace yard
