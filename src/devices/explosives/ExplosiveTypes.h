/*
 * Declares the one call that registers the explosives' component types.
 */
#pragma once

namespace yard {

class TypeRegistry;

void RegisterExplosiveTypes(TypeRegistry& registry);

} // namespace yard
