#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace yard {

class Scene;

/// The `T` part of a component, or null: a dynamic_cast that remembers its answer per class. Main thread only.
template <class T>
T* ComponentCast(Component* component) {
    constexpr int kUnknown = -1, kUnrelated = -2;
    static std::vector<int> offsets;
    if (!component) return nullptr;
    auto* whole = static_cast<std::byte*>(dynamic_cast<void*>(component));
    const std::size_t index = component->GetType().index;
    if (index >= offsets.size()) offsets.resize(index + 1, kUnknown);
    if (offsets[index] == kUnknown) {
        T* part = dynamic_cast<T*>(component);
        offsets[index] = part ? static_cast<int>(reinterpret_cast<std::byte*>(part) - whole) : kUnrelated;
    }
    return offsets[index] == kUnrelated ? nullptr : reinterpret_cast<T*>(whole + offsets[index]);
}

/// A named node of a scene with its components. A template is one too, in no scene and never active.
/// Objects are freed only at the end of a frame, so pointers are good for the rest of a call; keep a Ref for longer.
class SceneObject final : public Object {
public:
    /// A new empty object below `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    // Objects lie side by side in order of creation, apart from their components: walks read an owner's flags.
    YARD_SLAB_ALLOCATION_FUNCTIONS

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Objects/Crate/Lid"
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// A mark for the game to read; the engine attaches no meaning to it.
    bool IsStatic() const { return _static; }
    void SetStatic(bool isStatic) { _static = isStatic; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Destroy has been called on it or on an ancestor.
    bool IsPendingDestroy() const { return _doomedCount != 0 && IsInDoomedTree(); }

    Transform& GetTransform() const { return *_transform; }
    /// Null for a template.
    Scene* GetScene() const { return _scene; }
    bool IsTemplate() const { return !_scene; }
    /// The file a template was read from, "Prefabs/Items/Crate"; empty for one made in code.
    const std::string& Source() const { return _source; }
    void SetSource(std::string source) { _source = std::move(source); }
    /// The template that this object, or the item it lies in, was copied from: "Prefabs/Items/Crate", or empty.
    std::string TemplateSource() const;

    /// The component is injected and, on an active object, created and enabled before this returns.
    template <class T>
    T& AddComponent() {
        return *ComponentCast<T>(&AddComponent(TypeOf<T>()));
    }
    /// `fill` sets the component up before any of that.
    template <class T, class Fill>
    T& AddComponent(const Fill& fill) {
        const auto fillComponent = [&](Component& added) { fill(*ComponentCast<T>(&added)); };
        return *ComponentCast<T>(&AddComponent(TypeOf<T>(), fillComponent));
    }
    Component& AddComponent(const TypeInfo& type);
    Component& AddComponent(const TypeInfo& type, FunctionRef<void(Component&)> fill);

    /// In the order they were added, the transform first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// `T` may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = ComponentCast<T>(component.get())) return found;
        }
        return nullptr;
    }
    Component* GetComponent(const TypeInfo& type) const;
    /// Throws if there is none.
    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// These start with the object itself, active or not, and go depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](SceneObject& object) { return !(found = object.GetComponent<T>()); });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Walk(includeInactive, [&](SceneObject& object) { return object.Collect(found), true; });
        return found;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* at = _transform; at; at = at->Parent()) {
            if (at != _transform && !includeInactive && !at->Owner().ActiveSelf()) continue;
            if (T* found = at->Owner().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    /// Visits the object and its descendants until `visit` returns false; false if it did.
    bool Walk(bool includeInactive, FunctionRef<bool(SceneObject&)> visit) const;

    /// Calls, at once and in component order, every method described under that name, also on disabled components.
    /// A handler takes the payload (of exactly that type) or nothing. Inactive objects hear nothing.
    /// True if there was a receiver.
    bool Send(std::string_view message) { return Deliver(message, nullptr, nullptr, false); }
    template <class Payload>
    bool Send(std::string_view message, const Payload& payload) {
        return Deliver(message, &typeid(Payload), &payload, false);
    }
    /// Sends to the object and then to its descendants.
    bool Broadcast(std::string_view message) { return Deliver(message, nullptr, nullptr, true); }
    template <class Payload>
    bool Broadcast(std::string_view message, const Payload& payload) {
        return Deliver(message, &typeid(Payload), &payload, true);
    }

    // For the engine's modules: the hooks that concern one object.
    bool Handles(Hook hook) const;
    void Notify(Hook hook);
    void Notify(Hook hook, const Collision& collision);
    void Notify(Hook hook, Collider& other);
    void NotifyJointBreak(Joint& joint);
    /// Asks the memory ahead for the first lines of the components that hear of the object's drawing, for a walk that
    /// tells a long list of objects of it: call it a few objects ahead, once the object itself has been asked for.
    void PrefetchDrawHandlers() const { PrefetchHandlers(Hook::WillDraw); }
    /// The same for the components that hear of a contact hook, or of the drawing notice.
    void PrefetchHandlers(Hook hook) const;

private:
    friend class Lifecycle;

    SceneObject() = default;
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = ComponentCast<T>(component.get())) found.push_back(match);
        }
    }
    template <class Call>
    void ForEachHandler(Hook hook, Call call);
    bool Deliver(std::string_view message, const std::type_info* payloadType, const void* payload, bool toChildren);
    bool IsInDoomedTree() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    /// The hooks that some component other than the transform may handle, so that telling the object of one that
    /// none does costs no walk over them. Known again after a component comes, goes or turns out to leave one alone.
    std::uint32_t HandledHooks() const;

    /// Where in `_components` lie, in their order, those that may handle a hook. It names up to eight; an object with
    /// more walks all its components for the hook.
    struct HandlerList {
        static constexpr std::size_t kMax = 8;
        static constexpr std::uint8_t kTooMany = kMax + 1;

        std::uint8_t count = 0;
        std::array<std::uint8_t, kMax> at{};

        void Add(std::size_t index);
    };
    /// The list, if any, that names the components handling the hook.
    const HandlerList* HandlersOf(Hook hook) const;

    /// How many doomed objects there are, so that asking whether something awaits destruction walks up its tree only
    /// while something does: mostly nothing is doomed, and limbs ask every step. Raised by dooming, lowered as a doomed
    /// object is freed.
    static std::size_t _doomedCount;

    // What sending and culling read comes first.
    int _layer = 0;
    mutable std::uint32_t _handledHooks = 0;
    mutable bool _handledHooksKnown = false;
    bool _static = false;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    bool _ended = false;
    /// Known with `_handledHooks`: the handlers of each contact and trigger hook, and of the drawing notice. A limb has
    /// a dozen components and two or three handlers of each; it hears of each contact it stays in every step and, while
    /// seen, is told of its drawing every frame. A list for each hook, since a component is known to leave a hook
    /// alone only once it has been sent that hook: one list for all six would keep every component that has not yet
    /// been sent some trigger hook, so that of a limb all of them, too many to list.
    static constexpr std::size_t kContactHookCount =
        static_cast<std::size_t>(Hook::TriggerExit) - static_cast<std::size_t>(Hook::CollisionEnter) + 1;
    mutable std::array<HandlerList, kContactHookCount> _contactHandlers;
    mutable HandlerList _drawHandlers;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
    std::string _source;
    /// What the root of a copy was copied from, so that an error in the copy can name its template.
    Ref<SceneObject> _original;
};

/// Where a copy goes. Without a position or an angle it keeps the original's local one.
struct Placement {
    Transform* parent = nullptr;
    std::optional<Vec3> position; ///< In the world.
    std::optional<float> angle;   ///< In the world.
};

/// Copies a template or a live object, with its children and their described members, and names it "<name>(Clone)".
/// References within the original point into the copy. The copy is injected, created and enabled on return.
SceneObject& Instantiate(const SceneObject& original, const Placement& placement = {});
inline SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    return Instantiate(original, Placement{parent});
}
inline SceneObject& Instantiate(const SceneObject& original, Vec3 position, float angle, Transform* parent = nullptr) {
    return Instantiate(original, Placement{parent, position, angle});
}
inline SceneObject& Instantiate(const SceneObject& original, Vec2 position, float angle, Transform* parent = nullptr) {
    return Instantiate(original, Vec3(position, 0), angle, parent);
}

/// Takes effect at the end of the frame, or of the frame in which `delay` scaled seconds have passed.
/// Null, and destroying twice, are harmless.
void Destroy(SceneObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
inline void Destroy(SceneObject& object, float delay = 0) {
    Destroy(&object, delay);
}
inline void Destroy(Component& component, float delay = 0) {
    Destroy(&component, delay);
}

template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}
template <class T>
T& Component::RequireComponent() const {
    return _owner->RequireComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _owner->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _owner->GetComponentInParent<T>(includeInactive);
}

} // namespace yard
