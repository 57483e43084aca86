/*
 * Declares the call that registers the world's core types.
 */
#pragma once

namespace yard {

class TypeRegistry;

void RegisterWorldTypes(TypeRegistry& registry);

} // namespace yard
