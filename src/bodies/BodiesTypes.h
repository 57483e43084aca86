/*
 * Declares the entry point through which body components reach a TypeRegistry.
 */
#pragma once

namespace yard {

class TypeRegistry;

void RegisterBodiesTypes(TypeRegistry& registry);

} // namespace yard
