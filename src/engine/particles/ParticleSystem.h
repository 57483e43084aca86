#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "engine/particles/ParticleCloud.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Renderer.h"

namespace yard {

class SpriteRenderer;

/// Emits, moves and draws particles; see ParticleSettings and docs/particles.md. An effect of several kinds of
/// particles is a system with others on its child objects.
///
/// It emits late in the frame, so whoever instantiates or plays it can still set it up afterwards. Deactivation stops
/// and clears it. Its random numbers are its own: effects never change the course of the simulation.
///
/// A system that is neither playing nor showing particles sleeps: it leaves the late-frame walk and the cameras' list
/// (reading as not visible, and no longer making its object hear OnWillDraw) until Play or Emit wakes it, so that the
/// many idle effects on a crowd cost nothing. A sleeping system that follows its travel (by distance or inherited
/// velocity) would lose track of it, so such a system stays awake. A system that plays with its emission off and has no
/// particles (a wound's spurt while it does not bleed) keeps its cycle going but leaves the cameras' list in the same
/// way, until its emission is on again or it emits. If it loops and does not follow its travel, it also leaves the
/// late-frame walk meanwhile, and only its cycle's clock is counted on; SetEmission is what wakes it, so emission is
/// switched with it and not by writing the field.
class ParticleSystem final : public Renderer, public ParticleSettings {
public:
    /// For ParticleShape::Sprite. While there is none, the system emits from a point.
    Ref<SpriteRenderer> shapeSprite;

    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Begins a cycle. A looping system that is playing just goes on; another starts over and keeps its particles.
    void Play(bool withChildren = true);
    /// Ends emission; the particles live out their lives.
    void Stop(bool withChildren = true);
    /// Removes the particles; emission goes on.
    void Clear(bool withChildren = true);
    /// Adds particles at once, also when stopped or with emission off.
    void Emit(int count);
    /// Turns emission by rate and bursts on or off.
    void SetEmission(bool on);

    /// From Play until Stop or the end of the cycle.
    bool IsPlaying() const { return _playing; }
    /// Playing, or with particles left.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(Particles().size()); }
    /// Positions are in the world or in the system's own space, as `space` says.
    const std::vector<Particle>& Particles() const { return _cloud.Particles(); }

    /// Makes particles start all over what the renderer shows.
    void EmitFromSprite(SpriteRenderer* renderer);

    Box WorldBounds() const override;
    void Draw(Batch& batch) override;

private:
    friend class CanvasParticles;
    friend class SilentSystems;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    void ForEachSystem(bool withChildren, FunctionRef<void(ParticleSystem&)> visit);
    bool PlaysOnEnable() const;
    bool IsIdle() const;
    bool IsSilent() const;
    void Sleep();
    void Wake();
    /// Playing, silent, looping and not following its travel: nothing but the time in its cycle changes from frame to
    /// frame, so it can rest while SilentSystems counts that on.
    bool CanRestSilent() const;
    void RestSilent();
    /// Takes the time counted while at rest back, and leaves the list of silent systems.
    void EndSilentRest();
    void Advance(float seconds);
    /// Of a looping cycle.
    float LoopLength() const;
    void RunCycle(float seconds, Vec2 travel);
    int BurstsBetween(float from, float to);
    void Spawn(int count, float overSeconds, Vec2 travel);
    Particle NewParticle(const Affine& frame);
    Vec2 PointInShape(const Affine& frame);
    void RunEndAction();

    /// From the system's own space to the world, with the scale that `scaling` asks for.
    Affine Frame() const;
    /// From the particles' space to the world.
    Affine CloudToWorld() const { return space == ParticleSpace::Local ? Frame() : Affine(); }
    void DrawCloud(Batch& batch, Color tint) const;

    ParticleCloud _cloud;
    RandomStream _random;
    /// Within the cycle; negative during the delay.
    float _time = 0;
    /// The fraction of a particle that the rates have produced so far.
    float _owed = 0;
    std::optional<Vec2> _lastPosition;
    Vec2 _velocity;
    bool _playing = false;
    bool _prewarmPending = false;
    bool _endPending = false;
    bool _inCanvas = false;
    /// Its place among the silent systems at rest, or -1.
    int _silentSlot = -1;
};

} // namespace yard
