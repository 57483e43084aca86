#pragma once

namespace yard {

class TypeRegistry;

/// Adds the bodies, colliders, joints and their assets.
void RegisterPhysicsTypes(TypeRegistry& registry);

} // namespace yard
