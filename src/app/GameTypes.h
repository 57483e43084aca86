#pragma once

namespace yard {

class TypeRegistry;

/// Adds every type that content can name.
void RegisterGameTypes(TypeRegistry& registry);

} // namespace yard
