/*
 * Changes one coordinate of a transform's position by reading the whole vector, replacing that
 * axis and writing the vector back, and also spells out an object's path.
 */
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/helpers/VectorExtension.h"

namespace yard::TransformExtension {

// Local positions are relative to the parent.
inline void SetLocalPositionX(Transform& t, float x) {
    t.SetLocalPosition(VectorExtension::SetX(t.LocalPosition(), x));
}
inline void SetLocalPositionY(Transform& t, float y) {
    t.SetLocalPosition(VectorExtension::SetY(t.LocalPosition(), y));
}
inline void SetLocalPositionZ(Transform& t, float z) {
    t.SetLocalPosition(VectorExtension::SetZ(t.LocalPosition(), z));
}

// World positions: under a turned parent, changing one world axis can alter several local
// coordinates.
inline void SetGlobalPositionX(Transform& t, float x) {
    t.SetPosition(VectorExtension::SetX(t.Position(), x));
}
inline void SetGlobalPositionY(Transform& t, float y) {
    t.SetPosition(VectorExtension::SetY(t.Position(), y));
}
inline void SetGlobalPositionZ(Transform& t, float z) {
    t.SetPosition(VectorExtension::SetZ(t.Position(), z));
}

/// "/World/Arm"; empty for null.
inline std::string FullTransformName(const Transform* t) {
    // The leading slash is added here, and null is answered before the owner is asked for.
    return t ? '/' + t->Owner().Path() : std::string();
}

} // namespace yard::TransformExtension
