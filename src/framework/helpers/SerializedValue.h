#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace yard::Serialization {

/// Only the first seven kinds can hold a value.
enum class SerializedType {
    Boolean = 1,
    Integer,
    Float,
    String,
    ObjectReference,
    Vector2,
    Vector3,
    Vector4,
    Rect,
    AnimationCurve,
    Bounds,
    Gradient,
    Quaternion,
    Generic
};

/// A named value of one simple kind: bool, int, float, string, Ref<Object>, Vec2 or Vec3. Any other type, also a
/// subclass's Ref or an enumeration, throws KeyNotFoundError.
class SerializedValue {
public:
    SerializedType parameterType{};
    std::string parameterName;

    SerializedValue() = default;
    SerializedValue(const std::any& value, std::string name);
    SerializedValue(const std::type_info& type, std::string name);

    static void Describe(TypeBuilder<SerializedValue>& type);

    void SetParameterType(const std::type_info& type);
    /// Empty for a kind that holds no value.
    std::any Value() const;
    /// Throws std::bad_any_cast unless the value is of the current kind.
    void SetValue(const std::any& value);

private:
    template <class Self, class Visit>
    static void VisitCurrentField(Self& self, Visit visit);

    bool _boolValue = false;
    int _intValue = 0;
    float _floatValue = 0;
    std::string _stringValue;
    Ref<Object> _objectValue;
    Vec2 _vector2Value;
    Vec3 _vector3Value;
};

/// A value stored as JSON text beside the name of its type: a bool, int, float, string or registered record. Stored
/// without a known type, it comes back as a Json document.
class JSONSerializedValue {
public:
    template <class T>
    void SetValue(T value) {
        Hold(std::make_shared<T>(std::move(value)), TypeOf<T>());
    }
    /// Null unless it holds exactly a T. Changes made through the pointer are stored too.
    template <class T>
    T* Value() const {
        return _type && *_type->native == typeid(T) ? static_cast<T*>(_value.get()) : nullptr;
    }

    std::string TypeName() const;
    std::string JsonText() const;

    friend void FromJson(const Json& json, JSONSerializedValue& value);
    friend void ToJson(Json& json, const JSONSerializedValue& value);

private:
    void Hold(std::shared_ptr<void> value, const TypeInfo& type);

    std::shared_ptr<void> _value;
    const TypeInfo* _type = nullptr;
};

} // namespace yard::Serialization
