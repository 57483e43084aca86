#include "engine/particles/CanvasParticles.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Batch.h"
#include "engine/scene/SceneObject.h"

namespace yard {

void CanvasParticles::Describe(TypeBuilder<CanvasParticles>& type) {
    type.Field("scale", &CanvasParticles::scale);
    type.Property("IsAlive", &CanvasParticles::IsAlive);
}

void CanvasParticles::OnCreate() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) {
        system->_inCanvas = true;
        system->space = ParticleSpace::Local;
        system->scaling = ParticleScaling::Hierarchy;
        system->unscaledTime = true;
    }
}

void CanvasParticles::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->Play(false);
}

void CanvasParticles::Stop() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->Stop(false);
}

void CanvasParticles::Clear() {
    Stop();
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->Clear(false);
}

bool CanvasParticles::IsAlive() const {
    const auto alive = [](const ParticleSystem* system) { return system->IsAlive(false); };
    return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), alive);
}

void CanvasParticles::DrawOnCanvas(Batch& batch, Color tint) {
    const Transform& own = GetTransform();
    const Affine stretch = own.LocalToWorld() * Affine::From(Vec2(0), 0, scale) * own.WorldToLocal();
    for (const ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        batch.SetTransform(stretch * system->CloudToWorld());
        system->DrawCloud(batch, tint);
    }
}

} // namespace yard
