/*
 * Declares the registration of wire types, needing only a forward-declared registry.
 */
#pragma once

namespace yard {

class TypeRegistry;

void RegisterWireTypes(TypeRegistry& registry);

} // namespace yard
