#pragma once

namespace yard {

class TypeRegistry;

/// Adds the engine's components and assets.
void RegisterEngineTypes(TypeRegistry& registry);

} // namespace yard
