/*
 * Declares the one call that registers the machines' component types.
 */
#pragma once

namespace yard {

class TypeRegistry;

void RegisterMachineTypes(TypeRegistry& registry);

} // namespace yard
