#include "engine/EngineTypes.h"

#include "engine/assets/Asset.h"
#include "engine/audio/AudioTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Transform.h"

namespace yard {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add<Transform, TextAsset>();
    RegisterAudioTypes(registry);
    RegisterRenderTypes(registry);
}

} // namespace yard
