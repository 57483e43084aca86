#pragma once

namespace yard {

class TypeRegistry;

/// Adds the renderers, the camera and their assets.
void RegisterRenderTypes(TypeRegistry& registry);

} // namespace yard
