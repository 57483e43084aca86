#include "engine/particles/ParticleSystem.h"

#include <utility>

#include "engine/render/Batch.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

constexpr Vec2 kGravity(0, -9.81f);
constexpr int kPrewarmSteps = 30;

/// Gives each system a stream of its own.
struct ParticleSeeds {
    RandomStream stream{~Engine::Config().seed};
};

} // namespace

/// The silent systems at rest, each with its own copy of the time in its cycle. Such a system would only count that
/// time on in its late frame; this counts it on for all of them in one short walk after the late frames, in the same
/// steps as ParticleSystem::RunCycle, so that a system woken later takes its cycle up exactly where running every late
/// frame would have left it. The loop's length is taken as the system rests: nothing changes a playing system's.
class SilentSystems {
public:
    SilentSystems() { Engine::On(Phase::AfterLateFrame) += {this, &SilentSystems::CountOn}; }

    void Add(ParticleSystem& system) {
        system._silentSlot = static_cast<int>(_entries.size());
        _entries.push_back({&system, system._time, system.LoopLength(), Time::FrameCount(), system.unscaledTime});
    }

    void Remove(ParticleSystem& system) {
        const auto slot = static_cast<std::size_t>(std::exchange(system._silentSlot, -1));
        const Entry& entry = _entries[slot];
        system._time = entry.time;
        // Each late frame with time passing would have set the velocity from a travel of nothing.
        if (entry.counted) system._velocity = Vec2(0);
        if (slot + 1 < _entries.size()) {
            _entries[slot] = _entries.back();
            _entries[slot].system->_silentSlot = static_cast<int>(slot);
        }
        _entries.pop_back();
    }

private:
    struct Entry {
        ParticleSystem* system;
        float time;
        float loop;
        /// The frame whose late frame the system still ran itself.
        int restFrame;
        bool unscaled;
        bool counted = false;
    };

    void CountOn() {
        const int frame = Time::FrameCount();
        for (Entry& entry : _entries) {
            const float seconds = entry.unscaled ? Time::UnscaledDelta() : Time::Delta();
            if (entry.restFrame == frame || seconds <= 0) continue;
            entry.counted = true;
            entry.time += seconds;
            if (entry.time > 0) entry.time = Repeat(entry.time, entry.loop);
        }
    }

    std::vector<Entry> _entries;
};

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Base<ParticleSettings>();
    type.Field("shapeSprite", &ParticleSystem::shapeSprite);
    type.Property("IsPlaying", &ParticleSystem::IsPlaying);
    type.Property("ParticleCount", &ParticleSystem::ParticleCount);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system._playing && system.looping) return;
        system.Wake();
        system._playing = true;
        system._endPending = true;
        system._prewarmPending = system.prewarm;
        system._time = -system.delay;
        system._lastPosition.reset();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Stopped and without particles, it sleeps on as an idle system.
        system.EndSilentRest();
        system._playing = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system._cloud.Clear(); });
}

void ParticleSystem::Emit(int count) {
    Wake();
    _endPending = true;
    Spawn(count, 0, Vec2(0));
}

void ParticleSystem::SetEmission(bool on) {
    emissionEnabled = on;
    if (!on || _silentSlot < 0) return;
    EndSilentRest();
    // The late frame puts it back into the cameras' list, as it would have for a system that stayed awake.
    Lifecycle::Get().Resume(*this, Hook::LateFrame);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_playing || ParticleCount() > 0) return true;
    const auto alive = [](const ParticleSystem* system) { return system->IsAlive(false); };
    return withChildren && std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), alive);
}

void ParticleSystem::EmitFromSprite(SpriteRenderer* renderer) {
    shape = ParticleShape::Sprite;
    shapeSprite = renderer;
}

void ParticleSystem::ForEachSystem(bool withChildren, FunctionRef<void(ParticleSystem&)> visit) {
    if (!withChildren) return visit(*this);
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) visit(*system);
}

void ParticleSystem::OnCreate() {
    _random = RandomStream(PerRun<ParticleSeeds>().stream.Bits());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlaysOnEnable()) Play(false);
}

bool ParticleSystem::PlaysOnEnable() const {
    const Transform* parent = GetTransform().Parent();
    const ParticleSystem* above = parent ? parent->GetComponent<ParticleSystem>() : nullptr;
    return playOnEnable && (!above || above->PlaysOnEnable());
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    EndSilentRest();
    _playing = false;
    _endPending = false;
    _lastPosition.reset();
    _velocity = Vec2(0);
    _cloud.Clear();
}

void ParticleSystem::OnDestroy() {
    EndSilentRest();
}

void ParticleSystem::OnLateFrame() {
    // The walk may list a resting system again when its object learns which hooks it handles; it then counts its own
    // time from here.
    EndSilentRest();
    if (std::exchange(_prewarmPending, false)) {
        for (int step = 0; step < kPrewarmSteps; ++step) Advance(lifetime.Upper() / kPrewarmSteps);
    }
    Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    if (_endPending && endAction != ParticleEndAction::None && !IsAlive()) RunEndAction();
    if (IsIdle()) {
        Sleep();
    } else if (CanRestSilent()) {
        RestSilent();
    } else if (IsSilent() != IsDormant()) {
        SetDormant(IsSilent());
    }
}

bool ParticleSystem::IsSilent() const {
    // A silent system that stays awake is asked again each late frame, before the cameras look; Emit wakes the system
    // at once.
    return !emissionEnabled && ParticleCount() == 0;
}

bool ParticleSystem::IsIdle() const {
    // A system that follows its own travel keeps track of it even while it shows nothing.
    return !_playing && ParticleCount() == 0 && !(_endPending && endAction != ParticleEndAction::None) &&
           inheritVelocity == 0 && rateOverDistance == 0;
}

bool ParticleSystem::CanRestSilent() const {
    // A loop goes on until it is stopped, so resting changes nothing that others ask of it (IsPlaying, IsAlive) and
    // no end action falls due. One that follows its travel must keep track of it.
    return IsSilent() && _playing && looping && !_prewarmPending && inheritVelocity == 0 && rateOverDistance == 0;
}

void ParticleSystem::RestSilent() {
    Lifecycle::Rest(*this, Hook::LateFrame);
    if (!IsDormant()) SetDormant(true);
    PerRun<SilentSystems>().Add(*this);
}

void ParticleSystem::EndSilentRest() {
    if (_silentSlot >= 0) PerRun<SilentSystems>().Remove(*this);
}

void ParticleSystem::Sleep() {
    Lifecycle::Rest(*this, Hook::LateFrame);
    SetDormant(true);
}

void ParticleSystem::Wake() {
    EndSilentRest();
    Lifecycle::Get().Resume(*this, Hook::LateFrame);
    if (IsDormant()) SetDormant(false);
}

void ParticleSystem::Advance(float seconds) {
    // Only emission by distance and inherited velocity care where the system went. Most systems, on limbs that move
    // every frame, do not, and are spared bringing their transform up to date.
    Vec2 travel(0);
    if (inheritVelocity != 0 || rateOverDistance != 0) {
        const Vec2 position = GetTransform().Position();
        travel = position - _lastPosition.value_or(position);
        _lastPosition = position;
    } else {
        _lastPosition.reset();
    }
    if (seconds <= 0) return;
    _velocity = travel / seconds;

    if (ParticleCount() > 0) {
        // The pull points the same way in the world however the system is turned, and grows with it.
        const Affine frame = Frame();
        const Vec2 pull = (kGravity * gravity + wind) * std::sqrt(std::abs(frame.Determinant()));
        _cloud.Advance(*this, space == ParticleSpace::Local ? frame.Inverse().MapVector(pull) : pull, seconds);
    }
    if (_playing) RunCycle(seconds, travel);
}

void ParticleSystem::RunEndAction() {
    _endPending = false;
    if (endAction == ParticleEndAction::Destroy) return Destroy(Owner());
    Owner().SetActive(false);
}

Affine ParticleSystem::Frame() const {
    Affine frame = GetTransform().LocalToWorld();
    if (scaling == ParticleScaling::Own) {
        const Vec3 ownScale = glm::abs(GetTransform().LocalScale());
        frame.xAxis = Normalized(frame.xAxis) * ownScale.x;
        frame.yAxis = Normalized(frame.yAxis) * ownScale.y;
    }
    return frame;
}

Box ParticleSystem::WorldBounds() const {
    if (ParticleCount() == 0) {
        // Found through the parent, so that an idle system on a limb that moves leaves its own transform out of date,
        // and moving the limb need not walk it again.
        const Transform& transform = GetTransform();
        const Vec2 local(transform.LocalPosition());
        return {transform.Parent() ? transform.Parent()->TransformPoint(local) : local, Vec2(0)};
    }
    return CloudToWorld().MapBox(_cloud.Extent(*this));
}

void ParticleSystem::Draw(Batch& batch) {
    if (_inCanvas || ParticleCount() == 0) return;
    batch.SetTransform(CloudToWorld());
    DrawCloud(batch, Color::White());
}

void ParticleSystem::DrawCloud(Batch& batch, Color tint) const {
    _cloud.Draw(*this, batch, BasePaint(), tint);
}

} // namespace yard
