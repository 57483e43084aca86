#pragma once

namespace yard {

class TypeRegistry;

/// The sandbox's pools, impact tables, decals, destruction, effects, environment and small behaviours: the share of
/// RegisterWorldTypes that lies outside the world and its physical objects.
void RegisterWorldSupportTypes(TypeRegistry& registry);

} // namespace yard
