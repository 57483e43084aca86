#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class Component;
class SceneObject;

/// A fixed argument of a binding: any JSON value, read as the method's parameter when it is called.
struct BoundArgument {
    /// Empty for none.
    std::string jsonText;
};
void FromJson(const Json& json, BoundArgument& argument);
void ToJson(Json& json, const BoundArgument& argument);

/// A control's call of a described method, set up in a template: `{"call": "SetActive", "with": false, "on": "@Menu"}`.
struct Binding {
    std::string call;
    /// Whose components to call. Without it: those of the nearest object, from the control upwards, with that method.
    /// If none of its components has a method "SetActive", that name switches the object itself.
    Ref<SceneObject> on;
    /// Without it, a method with a parameter gets the event's value.
    BoundArgument with;

    static void Describe(TypeBuilder<Binding>& type);
};

using Bindings = std::vector<Binding>;

/// Makes the calls in order. One that finds no fitting method is logged as an error.
void CallBindings(const Bindings& bindings, const Component& control, const std::type_info* valueType = nullptr,
                  const void* value = nullptr);
template <class Value>
void CallBindings(const Bindings& bindings, const Component& control, const Value& value) {
    CallBindings(bindings, control, &typeid(Value), &value);
}

} // namespace yard
