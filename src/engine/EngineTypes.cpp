/*
 * Fills the caller's TypeRegistry with the engine's types, some added directly and the rest
 * through one function per area.
 */
#include "engine/EngineTypes.h"

#include "engine/assets/Asset.h"
#include "engine/audio/AudioTypes.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Animator.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/WidgetTypes.h"

namespace yard {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add<Transform, TextAsset>();
    registry.Add<ParticleSystem, CanvasParticles, VideoClip, VideoPlayer>();
    // Audio types are listed in their own function, as are render, widget and physics types, so a
    // new one belongs there.
    RegisterAudioTypes(registry);
    RegisterRenderTypes(registry);
    RegisterWidgetTypes(registry);
    registry.Add<Animator, AnimationClip>();
    RegisterPhysicsTypes(registry);
}

} // namespace yard
