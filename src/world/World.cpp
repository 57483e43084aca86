/*
 * Runs the sandbox's shared state: it resets statics and finds scene objects on creation, then
 * tracks the pointer, the frame rate and the hotkeys each frame. Physical objects enter through
 * Register, which fills an ordered list, a lookup by transform and, for objects in continuous use,
 * a shorter list. Static functions reach the current instance through main, so they must cope with
 * there being none. The pointer's movement is gathered in two stages, in OnFrame and then in
 * OnLateFrame. WorldGridOffset separately publishes its offset as per-run state.
 */
#include "world/World.h"

#include <algorithm>
#include <locale>

#include "bodies/character/LivingBeing.h"
#include "bodies/liquids/Liquid.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/UiEventSystem.h"
#include "interaction/camera/CameraController.h"
#include "interaction/input/InputSystem.h"
#include "interaction/legacy_ui/ItemPersistence.h"
#include "interaction/legacy_ui/LocalStatManager.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"
#include "interaction/preferences/PreferencesManager.h"
#include "interaction/resize/ResizeHandles.h"
#include "world/decals/DecalData.h"
#include "world/environment/MapLightBehaviour.h"
#include "world/physical/IgnoreCollisionStackController.h"
#include "world/physical/PhysicalBeh.h"
#include "world/ports/ITimeControl.h"
#include "world/utils/GeneralTypes.h"

namespace yard {

namespace {

/// Frames longer than this count towards the hint about collision settings.
constexpr float kSlowFrameSeconds = 0.033333335f;
// Compared with a sum of frame lengths in seconds, so the hint is due after more than five seconds
// spent in slow frames: just over 100 frames of 0.05 s. They need not follow one another.
constexpr float kSlowFramesBeforeHint = 5;

} // namespace

void World::Describe(TypeBuilder<World>& type) {
    type.Field("selectionOutlineMaterial", &World::selectionOutlineMaterial);
    type.Field("globalFoliageMaterial", &World::globalFoliageMaterial);
    type.Field("blastMarkDecal", &World::blastMarkDecal);
    type.Field("dynamicSqrdVelocityThreshold", &World::dynamicSqrdVelocityThreshold);
    // Exposed through the getter; changes go through SetPaused, which also updates the bodies.
    type.Property("Paused", &World::Paused);
    type.Field("showLimbStatus", &World::showLimbStatus);
    type.Inject(&World::Construct);
}

void World::OnCreate() {
    // Static state outlives a World, so what an earlier one left behind is cleared here.
    LivingBeing::AliveByTransform().clear();
    MapLightBehaviour::startEnabled = false;
    // Numbers are written and read the same way whatever the player's language.
    std::locale::global(std::locale::classic());
    InputSystem::SetCurrentUniverse(GeneralTypes::ActionUniverse::Game);
    RegisterBuiltInLiquids();
    InputSystem::Load();
    main = this;

    // May find nothing yet; TrackPointer tries again each frame until it does.
    camera = Camera::Main();
    cameraController = Scenes::FindComponent<CameraController>();
    resizeHandles = Scenes::FindComponent<ResizeHandles>(true);
    debris = Scenes::FindObject("Debris", true);
    IgnoreCollisionStackController::Clear();
}

void World::OnDestroy() {
    LocalStatManager::SaveToFile("stats");
    ItemPersistence::Serialise();
    // If a newer World has already made itself main, destroying this one must not unhook it.
    if (main == this) main = nullptr;
}

void World::OnFrame() {
    TrackPointer();
    WatchFrameRate();
    ReadHotkeys();
}

void World::OnLateFrame() {
    // Only marks the grid as stale. The rebuild waits for the next query, so frames without
    // queries do not pay for one.
    if (Time::FrameCount() % 2 == 0) _chunksUpToDate = false;
    // Computed after OnFrame has moved the pointer, so code that asks for MouseDelta before this
    // point still gets the previous frame's movement.
    _mouseDelta = mousePosition - _oldMousePos;
}

void World::TrackPointer() {
    // Must come before the new position is stored, or the delta would come out as zero.
    _oldMousePos = mousePosition;
    const Vec2 screen =
        Input::TouchSupported() && Input::TouchCount() > 0 ? Input::TouchAt(0).position : Input::MousePosition();
    // The scene's camera joins the camera list only once enabled, which may be after the world wakes.
    if (!camera) camera = Camera::Main();
    // Without a camera the position stays as it was, and the frame's delta is zero.
    if (Camera* view = camera.Get()) mousePosition = view->ScreenToWorldPoint(screen);
}

void World::WatchFrameRate() {
    if (_lowFpsDuration > kSlowFramesBeforeHint && !_shownLowFpsMessage) {
        // Set before the preference is tested, so the matter is settled once per World even if the
        // setting is already Discrete and nothing is shown.
        _shownLowFpsMessage = true;
        if (PreferencesManager::Current().collisionType != CollisionType::Discrete) {
            NotificationControllerBehaviour::Show(
                "You can set your collision settings to <b>discrete</b> for a significant performance gain!");
        }
    } else if (Time::UnscaledDelta() > kSlowFrameSeconds) {
        _lowFpsDuration += Time::UnscaledDelta();
    }
}

void World::ReadHotkeys() {
    if (InputSystem::Down("toggleLimbStatus")) ToggleLimbStatus();
    if (InputSystem::Down("slowmo")) ToggleSlowMotion();
    if (InputSystem::Down("time")) TogglePaused();
    if (InputSystem::Down("toggleHoveringHighlights")) {
        // A reference into the current preferences, so the flip below changes the setting itself.
        // The message is built from the old value: true means that the outlines are about to be
        // disabled.
        bool& showOutlines = PreferencesManager::Current().showOutlines;
        NotificationControllerBehaviour::Show(std::string("Hovering highlights have been ") +
                                              (showOutlines ? "disabled" : "enabled"));
        showOutlines = !showOutlines;
    }
}

void World::ToggleLimbStatus() {
    showLimbStatus = !showLimbStatus;
    // Raised after the flip, so listeners that read showLimbStatus see the same value as they are
    // passed.
    limbStatusToggled(showLimbStatus);
}

bool World::UILock() const {
    if (UiEventSystem::Current() && UiEventSystem::IsPointerOverInterface()) return true;
    const ResizeHandles* gizmo = resizeHandles.Get();
    return gizmo && gizmo->IsDragging();
}

Vec3 World::CameraPosition() {
    // Camera::Main() stands in only when there is no World. A World whose own camera is missing
    // yields the zero vector.
    const Camera* view = main ? main->camera.Get() : Camera::Main();
    return view ? view->GetTransform().LocalPosition() : Vec3();
}

void World::SetCameraPosition(Vec3 position) {
    Camera* view = main ? main->camera.Get() : Camera::Main();
    if (view) view->GetTransform().SetLocalPosition(position);
}

bool World::SlowMotion() const {
    return _timeService && _timeService->IsSlowMotionEnabled();
}

void World::SetSlowMotion(bool on) {
    // The service is only asked to toggle, so the current state is compared first: a second
    // SetSlowMotion(true) changes nothing.
    if (_timeService && on != SlowMotion()) _timeService->ToggleSlowMotion();
}

void World::SetPaused(bool paused) {
    // Has to precede the next line, which reads the flag back through main.
    _paused = paused;
    const bool interpolate = CurrentInterpolationMode();
    for (const Ref<PhysicalBeh>& object : _physicalObjects) {
        if (const PhysicalBeh* physical = object.Get()) {
            if (Rigidbody* body = physical->rigidbody.Get()) body->SetInterpolated(interpolate);
        }
    }
}

void World::TogglePaused() {
    // No physics step follows: a paused world shows the state that it was stopped in.
    SetPaused(!_paused);
    NotificationControllerBehaviour::Show(_paused ? "Paused" : "Unpaused");
}

void World::OnGameOverlayActivated(bool active) {
    // Only a pause that the overlay caused is remembered. If the player had paused already,
    // closing the overlay leaves the world paused.
    if (active && !_paused) {
        SetPaused(true);
        _hasBeenPausedByOverlay = true;
    } else if (!active && _hasBeenPausedByOverlay) {
        SetPaused(false);
        _hasBeenPausedByOverlay = false;
    }
}

PhysicalBeh* World::FindPhysical(Transform* transform) {
    if (!transform || !main) return nullptr;
    const auto& map = main->_physicalObjectsInWorldByTransform;
    // One lookup without a climb: a grandchild of a registered object is not found unless it has
    // an entry of its own.
    const auto found = map.find(Ref<Transform>(transform));
    return found == map.end() ? nullptr : found->second.Get();
}

PhysicalBeh* World::FindPhysical(const SceneObject* object) {
    return object ? FindPhysical(&object->GetTransform()) : nullptr;
}

void World::Register(PhysicalBeh& object) {
    // Comes first because NoteContinuousUse ignores objects that are not in this list.
    _physicalObjects.emplace_back(&object);
    if (!object.IsContinuousUseAtRest()) NoteContinuousUse(object);
    Transform& own = object.GetTransform();
    // try_emplace keeps an existing entry, so the object that claimed a transform first retains
    // it. Children attached later get no entry.
    _physicalObjectsInWorldByTransform.try_emplace(Ref<Transform>(own), &object);
    for (Transform* child : own.Children())
        _physicalObjectsInWorldByTransform.try_emplace(Ref<Transform>(child), &object);
}

void World::Unregister(PhysicalBeh& object) {
    const auto found = std::find(_physicalObjects.begin(), _physicalObjects.end(), Ref<PhysicalBeh>(&object));
    if (found != _physicalObjects.end()) _physicalObjects.erase(found);
    // The erase above removes one entry only. An object registered twice is still in the list and
    // so stays noted for continuous use.
    if (std::ranges::find(_physicalObjects, Ref<PhysicalBeh>(&object)) == _physicalObjects.end() &&
        object._continuousUseWorld == Identity().serial) {
        std::erase(_continuouslyUsed, Ref<PhysicalBeh>(&object));
        object._continuousUseWorld = 0;
    }

    // Children may have come or gone since it registered, so every entry that leads to it goes.
    std::erase_if(_physicalObjectsInWorldByTransform, [&](const auto& entry) { return entry.second == &object; });
}

void World::NoteContinuousUse(PhysicalBeh& object) {
    // The world's serial on the object marks it as listed here, which spares a search for
    // duplicates; 0 means not listed.
    if (object._continuousUseWorld == Identity().serial) return;
    if (std::ranges::find(_physicalObjects, Ref<PhysicalBeh>(&object)) == _physicalObjects.end()) return;
    object._continuousUseWorld = Identity().serial;
    _continuouslyUsed.emplace_back(&object);
}

void World::VisitContinuouslyUsed(Visitor visit) {
    // Goes by index because a visit may note further objects and make the vector reallocate. Those
    // are then visited in the same pass.
    for (std::size_t i = 0; i < _continuouslyUsed.size(); ++i) {
        if (PhysicalBeh* object = _continuouslyUsed[i].Get()) visit(*object);
    }
    std::erase_if(_continuouslyUsed, [this](const Ref<PhysicalBeh>& entry) {
        PhysicalBeh* object = entry.Get();
        if (object && !object->IsContinuousUseAtRest()) return false;
        // Without this reset NoteContinuousUse would take the object for listed and never add it
        // again.
        if (object && object->_continuousUseWorld == Identity().serial) object->_continuousUseWorld = 0;
        return true;
    });
}

void WorldGridOffset::Describe(TypeBuilder<WorldGridOffset>& type) {
    type.Field("gridOffset", &WorldGridOffset::gridOffset);
}

namespace {

struct GridOffsetState {
    Vec2 offset;
};

} // namespace

Vec2 WorldGridOffset::Offset() {
    return PerRun<GridOffsetState>().offset;
}

void WorldGridOffset::OnStart() {
    // Stored per run so that the static Offset() needs no instance; the last component to start
    // sets the value.
    PerRun<GridOffsetState>().offset = gridOffset;
}

} // namespace yard
