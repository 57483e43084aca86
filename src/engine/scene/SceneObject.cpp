/*
 * Scene objects leave their creation, activation and destruction to Lifecycle; the code here
 * mostly searches the tree and calls components. Calls take two routes: Deliver finds described
 * methods by the name of a message, while the Notify functions send engine hooks through
 * ForEachHandler. The second route reads a cache of which components may handle which hook, and
 * HandledHooks rebuilds it once _handledHooksKnown has been cleared. Both run handlers under
 * Lifecycle::Guard, so one that throws is logged and the next still gets its call.
 */
#include "engine/scene/SceneObject.h"

#include <limits>

#include <fmt/core.h>

#include "engine/core/Prefetch.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Lifecycle.h"

namespace yard {
namespace {

Slabs& ObjectSlabs() {
    // Never destroyed, like the components' slabs.
    static auto* slabs = new Slabs;
    return *slabs;
}

// Holds only while the collision and trigger hooks lie side by side in the enumeration; the mask
// below and the slots of _contactHandlers rely on the same order.
constexpr bool IsContactHook(Hook hook) {
    return hook >= Hook::CollisionEnter && hook <= Hook::TriggerExit;
}

constexpr std::uint32_t kWillDrawHook = 1u << static_cast<unsigned>(Hook::WillDraw);

// One bit for each hook in the range: were the first numbered 3 and the last 8, the mask would be
// 0x1F8.
constexpr std::uint32_t kContactHooks = [] {
    std::uint32_t bits = 0;
    for (auto hook = static_cast<unsigned>(Hook::CollisionEnter); hook <= static_cast<unsigned>(Hook::TriggerExit);
         ++hook) {
        bits |= 1u << hook;
    }
    return bits;
}();

} // namespace

YARD_SLAB_ALLOCATED(SceneObject, ObjectSlabs())

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    SceneObject& object = Lifecycle::Get().NewObject(std::move(name), parent, &Scenes::Active());
    Lifecycle::Get().Wake(object);
    return object;
}

std::size_t SceneObject::_doomedCount = 0;

SceneObject::~SceneObject() {
    if (_doomed) --_doomedCount;
}

std::string SceneObject::Path() const {
    const Transform* parent = _transform->Parent();
    return parent ? parent->Owner().Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw std::out_of_range(fmt::format("There is no layer {}", layer));
    if (std::exchange(_layer, layer) != layer) Notify(Hook::LayerChanged);
}

void SceneObject::SetActive(bool active) {
    // An ended object still takes the new flag, but its components are past being enabled again,
    // so no activation follows.
    if (std::exchange(_activeSelf, active) != active && !_ended) Lifecycle::Get().RefreshActivation(*this);
}

// Goes up through the parents and, at each level, back along the chain of originals; the first
// source found wins. A lid inside a copy of a copy of "Prefabs/Items/Crate" has no source or
// original of its own, so the search climbs to the root of that copy, then follows its originals
// to the first copy and on to the template. An original that has been freed reads as null and ends
// the chain there.
std::string SceneObject::TemplateSource() const {
    for (const SceneObject* at = this; at;
         at = at->_transform->Parent() ? &at->_transform->Parent()->Owner() : nullptr) {
        // A copy of a copy names the template at the start of the chain.
        for (const SceneObject* source = at; source; source = source->_original.Get()) {
            if (!source->_source.empty()) return source->_source;
        }
    }
    return {};
}

bool SceneObject::IsInDoomedTree() const {
    for (const SceneObject* at = this;; at = &at->_transform->Parent()->Owner()) {
        if (at->_doomed) return true;
        if (!at->_transform->Parent()) return false;
    }
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    return AddComponent(type, [](Component&) {});
}

Component& SceneObject::AddComponent(const TypeInfo& type, FunctionRef<void(Component&)> fill) {
    Component& component = Lifecycle::Get().NewComponent(*this, type);
    // Runs while the component is still asleep, so the hooks that Wake brings on find the values
    // set here.
    fill(component);
    Lifecycle::Get().Wake(component);
    return component;
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& component : _components) {
        if (component->GetType().Is(type)) return component.get();
    }
    return nullptr;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    const TypeInfo* described = TypeRegistry::FindNative(type);
    throw NullReferenceError(fmt::format("{} has no {}", Path(), described ? described->name : type.name()));
}

bool SceneObject::Walk(bool includeInactive, FunctionRef<bool(SceneObject&)> visit) const {
    if (!visit(const_cast<SceneObject&>(*this))) return false;
    const auto& children = _transform->Children();
    // An index checked against the size at each turn, unlike an iterator, does not dangle when a
    // visit changes the list of children.
    for (std::size_t i = 0; i < children.size(); ++i) {
        const SceneObject& child = children[i]->Owner();
        // An inactive child hides its whole subtree, even descendants whose own flag is set.
        if ((includeInactive || child._activeSelf) && !child.Walk(includeInactive, visit)) return false;
    }
    return true;
}

bool SceneObject::Deliver(std::string_view message, const std::type_info* payloadType, const void* payload,
                          bool toChildren) {
    bool received = false;
    // What a handler adds is not part of this delivery.
    for (std::size_t i = 1, count = _components.size(); i < count && _activeInHierarchy; ++i) {
        Component& component = *_components[i];
        if (component._setAside) continue;
        const MethodInfo* method = component.GetType().FindMethod(message);
        if (!method) continue;
        received = true;
        Lifecycle::Guard(component, [&] {
            // A handler that takes a float but is sent an int ends up here, and Guard logs it. One
            // without a parameter accepts the message with or without a payload.
            if (method->parameter && (!payloadType || *payloadType != *method->parameter)) {
                throw std::invalid_argument(fmt::format("\"{}\" came without the payload its handler takes", message));
            }
            // Invoke gets an untyped pointer, so it has to be the start of the complete object,
            // which this cast yields whatever base the reference names.
            method->Invoke(dynamic_cast<void*>(&component), payload);
        });
    }
    if (toChildren && _activeInHierarchy) {
        // Walks a copy, since a handler may add, move or detach children.
        for (Transform* child : std::vector(_transform->Children())) {
            received |= child->Owner().Deliver(message, payloadType, payload, true);
        }
    }
    return received;
}

void SceneObject::HandlerList::Add(std::size_t index) {
    if (count == kTooMany) return;
    // A ninth entry, or a position above 255 that does not fit a byte, spoils the list for good
    // until it is rebuilt: a list with omissions would leave some component without its hook.
    if (count == kMax || index > std::numeric_limits<std::uint8_t>::max()) {
        count = kTooMany;
        return;
    }
    at[count++] = static_cast<std::uint8_t>(index);
}

std::uint32_t SceneObject::HandledHooks() const {
    if (!_handledHooksKnown) {
        _handledHooks = 0;
        for (HandlerList& list : _contactHandlers) list.count = 0;
        _drawHandlers.count = 0;
        for (std::size_t i = 1; i < _components.size(); ++i) {
            // A hook not yet recorded as unhandled counts as handled, so a new component is listed
            // until it proves otherwise.
            const std::uint32_t handled = ~_components[i]->_unhandled;
            _handledHooks |= handled;
            if (handled & kContactHooks) {
                for (std::size_t k = 0; k < kContactHookCount; ++k) {
                    if (handled & (1u << (static_cast<unsigned>(Hook::CollisionEnter) + k))) _contactHandlers[k].Add(i);
                }
            }
            if (handled & kWillDrawHook) _drawHandlers.Add(i);
        }
        _handledHooksKnown = true;
    }
    return _handledHooks;
}

bool SceneObject::Handles(Hook hook) const {
    return HandledHooks() & Component::Bit(hook);
}

// Null covers two cases: a hook that has no list, and a list that overflowed. ForEachHandler then
// walks the components after the transform, and PrefetchHandlers does nothing.
const SceneObject::HandlerList* SceneObject::HandlersOf(Hook hook) const {
    const HandlerList* list =
        IsContactHook(hook)
            ? &_contactHandlers[static_cast<std::size_t>(hook) - static_cast<std::size_t>(Hook::CollisionEnter)]
        : hook == Hook::WillDraw ? &_drawHandlers
                                 : nullptr;
    return list && list->count != HandlerList::kTooMany ? list : nullptr;
}

template <class Call>
void SceneObject::ForEachHandler(Hook hook, Call call) {
    if (!Handles(hook)) return;
    const auto visit = [&](std::size_t i) {
        Component& component = *_components[i];
        // The cache only says who may handle the hook, so each component is asked again, and one
        // not yet created or already ended is passed by.
        if (component.Handles(hook) && component._created && !component._ended) {
            Lifecycle::Guard(component, [&] { call(component); });
        }
    };
    const HandlerList* listed = HandlersOf(hook);
    if (!listed) {
        for (std::size_t i = 1, count = _components.size(); i < count; ++i) visit(i);
        return;
    }
    // A handler may add a component or learn that it leaves a hook alone, and so have the list taken anew: walk it as
    // it was. Those left out of it handle none of its hooks, and only the hooks sent to all are ever taken up again.
    const HandlerList handlers = *listed;
    for (std::size_t k = 0; k < handlers.count && handlers.at[k] < _components.size(); ++k) visit(handlers.at[k]);
}

void SceneObject::PrefetchHandlers(Hook hook) const {
    // A component's flags and the fields that its handler reads first lie on its first two lines for the drawing
    // notice, and on its first four for a contact: a physical object's contact handlers, which every touching limb runs
    // at every step, start on its third and fourth.
    const std::size_t handlerBytes = hook == Hook::WillDraw ? 128 : 256;
    // Uses the cache only as it stands: building it would read the very components whose memory is
    // about to be asked for.
    if (!_handledHooksKnown || !(_handledHooks & Component::Bit(hook))) return;
    const HandlerList* handlers = HandlersOf(hook);
    if (!handlers) return;
    for (std::size_t k = 0; k < handlers->count && handlers->at[k] < _components.size(); ++k) {
        Prefetch(_components[handlers->at[k]].get(), handlerBytes);
    }
}

void SceneObject::Notify(Hook hook) {
    ForEachHandler(hook, [hook](Component& component) {
        switch (hook) {
            case Hook::WillDraw: return component.OnWillDraw();
            case Hook::RectResized: return component.OnRectResized();
            case Hook::ParentChanged: return component.OnParentChanged();
            case Hook::ChildrenChanged: return component.OnChildrenChanged();
            case Hook::LayerChanged: return component.OnLayerChanged();
            // Thrown inside Guard, so it is logged for each handler reached and does not get to
            // the caller.
            default: throw std::invalid_argument("This hook needs an argument");
        }
    });
}

void SceneObject::Notify(Hook hook, const Collision& collision) {
    // Whatever is neither enter nor stay goes to the exit handler, so callers must pass one of the
    // three collision hooks.
    const auto handler = hook == Hook::CollisionEnter  ? &Component::OnCollisionEnter
                         : hook == Hook::CollisionStay ? &Component::OnCollisionStay
                                                       : &Component::OnCollisionExit;
    ForEachHandler(hook, [&](Component& component) { (component.*handler)(collision); });
}

void SceneObject::Notify(Hook hook, Collider& other) {
    const auto handler = hook == Hook::TriggerEnter  ? &Component::OnTriggerEnter
                         : hook == Hook::TriggerStay ? &Component::OnTriggerStay
                                                     : &Component::OnTriggerExit;
    ForEachHandler(hook, [&](Component& component) { (component.*handler)(other); });
}

void SceneObject::NotifyJointBreak(Joint& joint) {
    ForEachHandler(Hook::JointBreak, [&](Component& component) { component.OnJointBreak(joint); });
}

SceneObject& Instantiate(const SceneObject& original, const Placement& placement) {
    SceneObject& copy = Lifecycle::Get().Clone(original, placement.parent, &Scenes::Active());
    copy.SetName(original.Name() + "(Clone)");
    if (placement.position) copy.GetTransform().SetPosition(*placement.position);
    if (placement.angle) copy.GetTransform().SetAngle(*placement.angle);
    // Comes last, so that the hooks it runs already see the copy's final name, position and angle.
    Lifecycle::Get().Wake(copy);
    return copy;
}

void Destroy(SceneObject* object, float delay) {
    // Zero and negative delays both doom right away; the last hooks and the freeing still wait for
    // DestroyDoomed.
    if (object) delay > 0 ? Lifecycle::Get().DoomLater(*object, delay) : Lifecycle::Get().Doom(*object);
}

void Destroy(Component* component, float delay) {
    if (component) delay > 0 ? Lifecycle::Get().DoomLater(*component, delay) : Lifecycle::Get().Doom(*component);
}

} // namespace yard
