#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/FunctionRef.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class Camera;
class CameraController;
class DecalData;
class ITimeControl;
class Material;
class PhysicalBeh;
class ResizeHandles;

/// The running sandbox: the registry of its physical objects, the pointer's place in it and its pause switch.
class World final : public Component {
public:
    static constexpr float kChunkSize = 1.5f;
    static constexpr float kInverseChunkSize = 0.6666667f;
    static constexpr int kMaxChunkCapacity = 128;
    /// Metres in a world unit.
    static constexpr float kMetricMultiplier = 0.82397f;

    using Visitor = FunctionRef<void(PhysicalBeh&)>;

    static inline Ref<World> main;

    std::shared_ptr<Material> selectionOutlineMaterial;
    std::shared_ptr<Material> globalFoliageMaterial;
    std::shared_ptr<DecalData> blastMarkDecal;
    /// The squared speed above which a body collides continuously, under the Dynamic collision setting.
    float dynamicSqrdVelocityThreshold = 2500;

    bool showLimbStatus = false;
    Event<bool> limbStatusToggled;

    // Found in the scene when the world is created.
    Ref<Camera> camera;
    Ref<CameraController> cameraController;
    /// The gizmo may also be made later, and then enters itself here.
    Ref<ResizeHandles> resizeHandles;
    /// The parent of debris and of loose effects.
    Ref<SceneObject> debris;

    /// The first finger, or the mouse, in the world.
    Vec2 mousePosition;

    static void Describe(TypeBuilder<World>& type);
    void Construct(ITimeControl& timeService) { _timeService = &timeService; }

    /// In order of registration; disintegrated objects stay in it.
    const std::vector<Ref<PhysicalBeh>>& PhysicalObjectsInWorld() const { return _physicalObjects; }
    /// The registered object on that transform or on its direct parent. Null for none, and without a world.
    static PhysicalBeh* FindPhysical(Transform* transform);
    static PhysicalBeh* FindPhysical(const SceneObject* object);
    void Register(PhysicalBeh& object);
    void Unregister(PhysicalBeh& object);
    /// Lists a registered object whose continuous-use counters have left their rest; once there is nothing listed.
    void NoteContinuousUse(PhysicalBeh& object);
    /// Visits the listed objects, then lets go of those whose counters are back at rest: for them the continuous
    /// clock's updates would change nothing, so it need not look at every object in the world.
    void VisitContinuouslyUsed(Visitor visit);

    // Cheap and rough: each looks into single chunks of a grid that is up to two frames old.
    void GetPhysicsObjectsNear(const PhysicalBeh& me, Visitor visit);
    void GetPhysicsObjectsNearPosition(Vec2 position, float radius, Visitor visit);
    /// Looks under each point of a lattice of 1-unit steps with probability `accuracy`; objects can come up twice.
    void GetPhysicsObjectsNearPositionAccurate(Vec2 position, float radius, float accuracy, Visitor visit);
    /// The key of the chunk under a random point within half the radius.
    static Vec2i GetChunkNear(Vec2 position, float radius);

    /// How far the pointer moved in the world during the last frame.
    static Vec2 MouseDelta() { return main ? main->_mouseDelta : Vec2(); }
    /// The pointer is busy with the interface or the resize gizmo.
    bool UILock() const;
    static Vec3 CameraPosition();
    static void SetCameraPosition(Vec3 position);

    bool SlowMotion() const;
    void SetSlowMotion(bool on);
    void ToggleSlowMotion() { SetSlowMotion(!SlowMotion()); }

    /// Only switches the bodies' interpolation: stopping time is the time service's business.
    bool Paused() const { return _paused; }
    void SetPaused(bool paused);
    void TogglePaused();
    /// Whether bodies should be interpolated now.
    static bool CurrentInterpolationMode() { return !(main && main->_paused); }
    void OnGameOverlayActivated(bool active);

    void ToggleLimbStatus();

private:
    struct PhysicalChunk {
        std::array<Ref<PhysicalBeh>, kMaxChunkCapacity> objects;
        int count = 0;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void TrackPointer();
    void WatchFrameRate();
    void ReadHotkeys();

    // WorldChunks.cpp
    static Vec2i GetChunkOf(const PhysicalBeh& object);
    void UpdatePhysicalBehaviourChunks();
    void VisitChunk(Vec2i key, Visitor visit);

    ITimeControl* _timeService = nullptr;
    std::vector<Ref<PhysicalBeh>> _physicalObjects;
    /// Registered, with counters not at rest; each once.
    std::vector<Ref<PhysicalBeh>> _continuouslyUsed;
    std::unordered_map<Ref<Transform>, Ref<PhysicalBeh>> _physicalObjectsInWorldByTransform;
    std::unordered_map<std::uint64_t, PhysicalChunk> _physicalChunks;
    bool _chunksUpToDate = false;
    bool _paused = false;
    bool _hasBeenPausedByOverlay = false;
    Vec2 _oldMousePos;
    Vec2 _mouseDelta;
    bool _shownLowFpsMessage = false;
    float _lowFpsDuration = 0;
};

/// Shifts the grid that the move tools snap to.
class WorldGridOffset final : public Component {
public:
    Vec2 gridOffset{-0.24f, 0.025f};

    static void Describe(TypeBuilder<WorldGridOffset>& type);
    /// Zero until the component has started.
    static Vec2 Offset();

private:
    void OnStart() override;
};

} // namespace yard
