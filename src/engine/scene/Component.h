#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/async/RoutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Slabs.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class Collider;
class Joint;
class SceneObject;
class Transform;
struct Collision;

enum class Hook : std::uint8_t {
    // Sent to every enabled component.
    Step,
    Frame,
    LateFrame,
    Focus,
    Visibility,
    Quit,
    // Sent to the components of one object.
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    JointBreak,
    WillDraw,
    RectResized,
    ParentChanged,
    ChildrenChanged,
    LayerChanged,
};

/// What a component throws when a field that it needs was left empty, so that the log names the field.
class FieldError : public std::runtime_error {
public:
    FieldError(std::string fieldName, const std::string& message)
        : std::runtime_error(message), field(std::move(fieldName)) {}
    std::string field;
};

/// One behaviour or property of a scene object. Include SceneObject.h to use the templates declared here.
///
/// Life: fields are filled, dependencies injected, then OnCreate and OnEnable run as soon as the object is active.
/// OnStart comes later, before the first step or frame. OnDisable precedes OnDestroy, which runs only if OnCreate did.
/// A component whose OnStart throws is set aside: the error is logged with its template, and from then on it gets no
/// step, frame, contact, notification or message, only OnDisable and OnDestroy.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // Components of one class come from slabs of their own size, in order of creation, so that a walk over a family
    // (every limb, every renderer) reads memory in long runs instead of one scattered object after another.
    YARD_SLAB_ALLOCATION_FUNCTIONS

    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const { return *_transform; }
    /// The owner's name.
    const std::string& ObjectName() const;
    const TypeInfo& GetType() const { return *_type; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _live; }
    bool IsCreated() const { return _created; }
    /// Its start failed, and it takes no further part.
    bool IsSetAside() const { return _setAside; }
    /// Destroy has been called on it, or on its object or an ancestor.
    bool IsPendingDestroy() const;

    // The owner's searches, for short.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& RequireComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// Runs the routine up to its first wait. On an inactive object it does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// False once it is known that the class leaves the hook alone, so that its sender can save the work.
    bool Handles(Hook hook) const { return !(_unhandled & Bit(hook)); }

    /// How near its turn in the step's walk a component is asked to ask ahead (see AskAheadForStep).
    enum class StepAhead : std::uint8_t { Itself, Partners, TheirPartners };

protected:
    /// Leaves the walk of its step, frame or late-frame hook until ResumeHook, for a component that knows the hook
    /// would find nothing to do for a while: the walk then passes it by at no cost. It stays out through disabling and
    /// enabling, and keeps its place: resumed before a walk reaches that place, even in the midst of it, it is called.
    void RestHook(Hook hook);
    void ResumeHook(Hook hook);

private:
    // The defaults are private so that no override calls them: reaching one is how the engine learns that a class
    // has no use for the hook. A base class that overrides a hook makes it protected for its subclasses to call.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnStep() { Unhook(Hook::Step); }
    /// The step's walk asks a live component three times before its turn, each time nearer, to ask for the memory that
    /// its step will read (see Prefetch): for its own; then, its own having arrived, for the objects that it names;
    /// then for what those name. Most ask for nothing.
    virtual void AskAheadForStep(StepAhead /*stage*/) const {}
    virtual void OnFrame() { Unhook(Hook::Frame); }
    virtual void OnLateFrame() { Unhook(Hook::LateFrame); }
    virtual void OnFocus(bool /*focused*/) { Unhook(Hook::Focus); }
    /// The window was minimised or restored.
    virtual void OnVisibility(bool /*visible*/) { Unhook(Hook::Visibility); }
    virtual void OnQuit() { Unhook(Hook::Quit); }

    // These reach every created component of the object, also a disabled one.
    virtual void OnCollisionEnter(const Collision&) { Unhook(Hook::CollisionEnter); }
    virtual void OnCollisionStay(const Collision&) { Unhook(Hook::CollisionStay); }
    virtual void OnCollisionExit(const Collision&) { Unhook(Hook::CollisionExit); }
    virtual void OnTriggerEnter(Collider& /*other*/) { Unhook(Hook::TriggerEnter); }
    virtual void OnTriggerStay(Collider& /*other*/) { Unhook(Hook::TriggerStay); }
    virtual void OnTriggerExit(Collider& /*other*/) { Unhook(Hook::TriggerExit); }
    virtual void OnJointBreak(Joint&) { Unhook(Hook::JointBreak); }
    /// A renderer of the object is about to be drawn.
    virtual void OnWillDraw() { Unhook(Hook::WillDraw); }
    virtual void OnRectResized() { Unhook(Hook::RectResized); }
    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() { Unhook(Hook::ParentChanged); }
    /// A direct child came, went or changed places.
    virtual void OnChildrenChanged() { Unhook(Hook::ChildrenChanged); }
    virtual void OnLayerChanged() { Unhook(Hook::LayerChanged); }

    friend class Lifecycle;
    friend class SceneObject;

    static constexpr std::uint32_t Bit(Hook hook) { return 1u << static_cast<unsigned>(hook); }
    void Unhook(Hook hook);

    // What a walk over a hook list reads comes first, beside the object's virtual table.
    std::uint32_t _unhandled = 0;
    std::uint32_t _listed = 0; ///< The hook lists that hold it; in the upper half, the hooks it rests from.
    bool _enabled = true;
    bool _injected = false;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _doomed = false;
    bool _ended = false;
    bool _setAside = false;
    SceneObject* _owner = nullptr;
    Transform* _transform = nullptr;
    const TypeInfo* _type = nullptr;
    std::shared_ptr<bool> _routinesStopped;
};

} // namespace yard
