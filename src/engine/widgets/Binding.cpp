/*
 * Turns a control's event into calls of methods that components describe by name. CallBindings
 * guards each call, Call picks the target object or climbs the parents, CallComponents finds the
 * method there, and WithArgument decides which argument it gets. A fixed argument stays JSON text
 * until the call, when it is read as the parameter's type.
 */
#include "engine/widgets/Binding.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/reflect/Serializer.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

constexpr std::string_view kSetActive = "SetActive";

/// The value of the event that a control raises; empty for one without.
struct EventValue {
    const std::type_info* type = nullptr;
    const void* value = nullptr;
};

/// Hands `use` the binding's own argument, or else the event's.
void WithArgument(const Binding& binding, const std::type_info& type, const ValueType& (*readAs)(), EventValue event,
                  FunctionRef<void(const void*)> use) {
    // A fixed argument wins over the event's value. If the parameter's type has no reader, it ends
    // in the throw below and does not fall back to the event.
    if (!binding.with.jsonText.empty() && readAs) {
        readAs().withDefault([&](void* argument) {
            ReadValue(Json::parse(binding.with.jsonText), readAs(), argument);
            use(argument);
        });
    } else if (binding.with.jsonText.empty() && event.type && *event.type == type) {
        // The types must be identical, as nothing is converted: an event with an int does not fit
        // a parameter of type float.
        use(event.value);
    } else {
        throw std::invalid_argument("the argument does not fit \"" + binding.call + "\"");
    }
}

bool CallComponents(const Binding& binding, const SceneObject& object, EventValue event) {
    bool called = false;
    // Every component of the object with such a method is called, not just the first.
    for (Component* component : object.GetComponents<Component>()) {
        const MethodInfo* method = component->GetType().FindMethod(binding.call);
        if (!method) continue;
        called = true;
        // The cast to void* gives the address of the whole object, which may differ from that of
        // its Component part under multiple inheritance.
        const auto invoke = [&](const void* argument) { method->Invoke(dynamic_cast<void*>(component), argument); };
        if (method->parameter) {
            WithArgument(binding, *method->parameter, method->parameterType, event, invoke);
        } else {
            // A method without a parameter ignores both a fixed argument and the event's value.
            invoke(nullptr);
        }
    }
    return called;
}

void Call(const Binding& binding, const Component& control, EventValue event) {
    // A target that has died ends the call quietly. Were it to test as unset below, the call would
    // climb from the control and reach some other object.
    if (binding.on.Identity().IsDead()) return;
    if (binding.on) {
        if (CallComponents(binding, *binding.on, event)) return;
        // Reached only with a target set, and only after its components had no method of that
        // name.
        if (binding.call == kSetActive) {
            const auto setActive = [&](const void* active) {
                binding.on->SetActive(*static_cast<const bool*>(active));
            };
            return WithArgument(binding, typeid(bool), &ValueTypeOf<bool>, event, setActive);
        }
    } else {
        // Starts at the control's own object and ends at the first one that has the method, so
        // objects further up are not called.
        for (const Transform* at = &control.GetTransform(); at; at = at->Parent()) {
            if (CallComponents(binding, at->Owner(), event)) return;
        }
    }
    throw std::invalid_argument("no component has the bound method \"" + binding.call + "\"");
}

} // namespace

void FromJson(const Json& json, BoundArgument& argument) {
    // JSON null counts as no argument. An empty JSON string does count as one, since its dump is
    // two quote characters.
    argument.jsonText = json.is_null() ? "" : json.dump();
}

void ToJson(Json& json, const BoundArgument& argument) {
    json = argument.jsonText.empty() ? Json() : Json::parse(argument.jsonText);
}

void Binding::Describe(TypeBuilder<Binding>& type) {
    type.Field("call", &Binding::call);
    type.Field("on", &Binding::on);
    type.Field("with", &Binding::with);
}

void CallBindings(const Bindings& bindings, const Component& control, const std::type_info* valueType,
                  const void* value) {
    // A call may change the list.
    for (const Binding& binding : Bindings(bindings)) {
        Guarded([&] { Call(binding, control, {valueType, value}); }, control.Owner().Path());
    }
}

} // namespace yard
