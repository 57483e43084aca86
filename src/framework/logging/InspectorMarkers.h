#pragma once

#include <string>

#include "framework/ioc/TypeId.h"

namespace yard {

// Attributes that tell an editor how to show a member: `type.Field("layer",
// ...).With(SortingLayerAttribute{{"Layer"}})`. The running game reads none of them.

struct ButtonAttribute {};
struct EnumFlagsAttribute {};
struct SceneNameAttribute {};
struct VectorCompactAttribute {};
struct SerializableDictionaryAttribute {};
/// The member may differ from that of the asset it is based on.
struct OverrideAttribute {};

/// An array with one element for each value of an enumeration.
struct EnumArrayAttribute {
    std::string propertyName;
    TypeId enumType = nullptr;
};

/// Edits go through the setter of the named property.
struct PropertyValueAttribute {
    std::string propertyName;
};

struct SortingLayerAttribute : PropertyValueAttribute {};

/// A text that holds the path of a resource.
struct ResourceLinkAttribute {
    TypeId resourceType = TypeIdOf<Object>();
};

} // namespace yard
