/*
 * Registers the render assets first, then the camera, sorting group and mask, then the renderers,
 * in the registry it is given. `Renderer` is listed ahead of `MeshRenderer`, which derives from
 * it.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"

namespace yard {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Add<Texture, RenderTexture, Sprite, Shader, Material, Font, Mesh>();
    registry.Add<Camera, SortingGroup, SpriteMask>();
    registry.Add<Renderer, SpriteRenderer, LineRenderer, TrailRenderer, WorldText, MeshRenderer>();
}

} // namespace yard
