#pragma once

#include <memory>
#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace yard {

class ByteStream;

/// An object of a described class, or none, together with that description.
struct TypedObject {
    const TypeInfo* type = nullptr;
    std::shared_ptr<void> object;

    template <typename T>
    static TypedObject Of(std::shared_ptr<T> object) {
        return {&TypeOf<T>(), std::move(object)};
    }

    explicit operator bool() const { return object != nullptr; }

    /// Null unless the object is a `T`.
    template <typename T>
    std::shared_ptr<T> As() const {
        T* part = object ? type->As<T>(object.get()) : nullptr;
        return part ? std::shared_ptr<T>(object, part) : nullptr;
    }
};

/// Turns objects into a stored form and back. Serializers catch nothing.
class ISerializer {
public:
    virtual ~ISerializer() = default;
};

/// Both operations close the stream, also when they fail.
class IStreamSerializer : public virtual ISerializer {
public:
    virtual void Serialize(ByteStream& stream, const TypedObject& value) const = 0;
    virtual TypedObject Deserialize(ByteStream& stream, const TypeInfo& type) const = 0;
};

class IStringSerializer : public virtual ISerializer {
public:
    virtual std::string Serialize(const TypedObject& value) const = 0;
    virtual TypedObject Deserialize(std::string_view text, const TypeInfo& type) const = 0;
};

} // namespace yard
