#pragma once

#include <functional>
#include <stdexcept>

#include "engine/reflect/TypeBuilder.h"

namespace yard {

/// A document that does not fit its type. The message begins with the file and the JSON pointer.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ReadOptions {
    std::string source; ///< Named in errors.
    /// Skips unknown members and nulls given for plain values, as saved data needs. Content is read strictly.
    bool lenient = false;
    /// Finds what a Ref member names; `accepts` tells whether an object has the right type.
    std::function<Object*(std::string_view text, FunctionRef<bool(Object*)> accepts)> findReferent;
    /// Loads what a shared_ptr member names by path, as exactly `type`.
    std::function<std::shared_ptr<void>(std::string_view path, const TypeInfo& type)> loadAsset;
    /// Sees every value first. When it returns true it has read the value itself.
    std::function<bool(const Json& json, const ValueType& type, void* value)> readSpecial;
};

struct WriteOptions {
    bool enumNames = false; ///< Enumerations are written as numbers otherwise; reading takes both.
    /// Gives the text for a Ref or an asset. Without it a Ref is written as null and an asset in full.
    std::function<std::string(const Object&)> nameReferent;
    /// Sees every value first. When it returns true it has written the value itself.
    std::function<bool(Json& json, const ValueType& type, const void* value)> writeSpecial;
};

/// Fills an existing value. Members that the JSON leaves out keep their values; lists and maps are replaced.
/// A shared_ptr member takes an object whose "$type" may name a derived class. Members named "//" are comments.
/// Throws DataError, keeping what was assigned before the fault.
void ReadValue(const Json& json, const ValueType& type, void* value, const ReadOptions& options = {},
               std::string_view pointer = {});
void ReadObject(const Json& json, const TypeInfo& type, void* object, const ReadOptions& options = {},
                std::string_view pointer = {});
void WriteValue(Json& json, const ValueType& type, const void* value, const WriteOptions& options = {});
/// Writes the writable members in the order they were declared.
void WriteObject(Json& json, const TypeInfo& type, const void* object, const WriteOptions& options = {});

/// Parses text from outside. Throws DataError on bad syntax or absurdly deep nesting.
void ParseJson(Json& json, std::string_view text, std::string_view source = {});

/// Copies the writable members. Records behind a shared_ptr are cloned, assets are shared, and each Ref is pointed
/// at what `remap` gives for its target.
void CopyMembers(const TypeInfo& type, void* to, const void* from, FunctionRef<Object*(Object*)> remap);

namespace detail {
void ReadText(std::string_view text, const ValueType& type, void* value, const ReadOptions& options);
std::string WriteText(const ValueType& type, const void* value, int indent, const WriteOptions& options);
} // namespace detail

template <class V>
void ReadJson(const Json& json, V& value, const ReadOptions& options = {}) {
    ReadValue(json, ValueTypeOf<V>(), &value, options);
}
template <class V>
void WriteJson(Json& json, const V& value, const WriteOptions& options = {}) {
    WriteValue(json, ValueTypeOf<V>(), &value, options);
}
/// For saved data: lenient unless told otherwise.
template <class V>
void ReadJsonText(std::string_view text, V& value, const ReadOptions& options = {.lenient = true}) {
    detail::ReadText(text, ValueTypeOf<V>(), &value, options);
}
/// One line unless `indent` is 0 or more.
template <class V>
std::string ToJsonText(const V& value, int indent = -1, const WriteOptions& options = {}) {
    return detail::WriteText(ValueTypeOf<V>(), &value, indent, options);
}

/// Attribute of types whose instances are shared, not cloned, when what holds them is copied.
struct SharedOnCopy {};

} // namespace yard
