/*
 * Carries components through creation, injection, start, hook calls, rest and disabling, and keeps
 * objects in their place in the tree. UpdateActiveFlags settles which objects are active;
 * Reconcile then creates, enables or disables each component to match. Enable enters a component
 * in one list per hook and execution order, and RunHook walks those lists. As a hook may change
 * the list being walked, entries are marked or nulled in place, and DropLeavers closes the gaps
 * when no outer walk is under way. A component's `_listed` and `_unhandled` bits, its entries and
 * `_restingPlaces` have to agree throughout.
 */
#include "engine/scene/Lifecycle.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/PerRun.h"
#include "engine/core/Prefetch.h"
#include "engine/reflect/Serializer.h"

namespace yard {

namespace {

int OrderOf(const Component* component) {
    return component->GetType().executionOrder;
}

// A resting component's entry in a hook list is marked in its lowest bit, which a component's alignment leaves clear,
// so that a walk passes it by without reading the component.
template <class T>
T* Marked(T* component) {
    return reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(component) | 1);
}
bool IsMarked(const Component* entry) {
    return reinterpret_cast<std::uintptr_t>(entry) & 1;
}
Component* Unmarked(Component* entry) {
    return reinterpret_cast<Component*>(reinterpret_cast<std::uintptr_t>(entry) & ~std::uintptr_t{1});
}

// Above the bits of the lists that hold it, a component's `_listed` keeps those of the hooks that it rests from.
constexpr unsigned kRestingShift = 16;
// A hook with the bit 1 << 2 rests under 1 << 18, so the bits of the listed hooks have to fit in
// the lower 16.
constexpr std::uint32_t RestingBit(std::uint32_t hookBit) {
    return hookBit << kRestingShift;
}
/// The hooks that each class is known to leave alone, by type index. It holds for the life of the process.
std::uint32_t& UnhandledHooks(const TypeInfo& type) {
    // The vector grows with the highest index asked for, which may move it, so a returned
    // reference should be used before the next call.
    static std::vector<std::uint32_t> masks;
    if (type.index >= masks.size()) masks.resize(type.index + 1);
    return masks[type.index];
}

/// Makes a component of a class known only by its description.
Component* Construct(const TypeInfo& type) {
    // The Component part of an object may not lie at its start. The distance is the same for all
    // objects of a class, so it is worked out with the first one and merely added for the rest.
    static std::vector<std::optional<std::ptrdiff_t>> offsets;
    if (!type.create) throw std::invalid_argument(type.name + " cannot be created");
    if (type.index >= offsets.size()) offsets.resize(type.index + 1);

    auto* whole = static_cast<std::byte*>(type.create());
    if (!offsets[type.index]) {
        auto* component = type.As<Component>(whole);
        if (!component) {
            type.destroy(whole);
            throw std::invalid_argument(type.name + " is not a component");
        }
        offsets[type.index] = reinterpret_cast<std::byte*>(component) - whole;
    }
    return reinterpret_cast<Component*>(whole + *offsets[type.index]);
}

} // namespace

Lifecycle& Lifecycle::Get() {
    return PerRun<Lifecycle>();
}

Lifecycle::Lifecycle() {
    NewScene("KeptAcrossLoads");
    activeScene = NewScene("");
}

Lifecycle::~Lifecycle() {
    DestroyEverything();
}

Scene& Lifecycle::NewScene(std::string name) {
    return *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void Lifecycle::LogFailure(const Component& component) {
    // Reads the exception being handled, so this must be called from within a catch block.
    Log::Exception(std::current_exception(),
                   fmt::format("{} of {}", component.GetType().name, component.Owner().Path()));
}

void Lifecycle::Start(Component& component) {
    try {
        component.OnStart();
    } catch (...) {
        LogFailedStart(component);
        SetAside(component);
    }
}

// Must be called from within a catch block: the bare `throw` raises the current exception again so
// that its type can be tested, and a FieldError adds the field's name to the message. Once the
// inner handler has ended, current_exception() is the caller's exception again.
void Lifecycle::LogFailedStart(const Component& component) {
    std::string field;
    try {
        throw;
    } catch (const FieldError& error) {
        field = fmt::format(", field \"{}\"", error.field);
    } catch (...) {
    }
    const std::string source = component.Owner().TemplateSource();
    Log::Exception(std::current_exception(),
                   fmt::format("{} of {}{}{}; it is set aside", component.GetType().name, component.Owner().Path(),
                               field, source.empty() ? "" : fmt::format(", template \"{}\"", source)));
}

// The component may still be live, but Enable and Resume both check `_setAside`, so neither
// switching it off and on nor resuming a hook brings its calls back.
void Lifecycle::SetAside(Component& component) {
    // Every hook reads as unhandled, so the walks that skip such components skip it at no extra cost.
    component._setAside = true;
    component._unhandled = ~std::uint32_t{0};
    component._owner->_handledHooksKnown = false;
    component.StopAllRoutines();
}

SceneObject& Lifecycle::NewObject(std::string name, Transform* parent, Scene* scene) {
    auto& object = *new SceneObject();
    object._name = std::move(name);
    // A parent's scene wins over the argument. With neither, the object has no scene: its
    // transform joins the templates, and it is left out of the object count.
    object._scene = parent ? parent->Owner()._scene : scene;
    auto& transform = static_cast<Transform&>(NewComponent(object, TypeOf<Transform>()));
    // NewComponent copied the object's `_transform`, which was still null while the transform
    // itself was being made, so both pointers are set here.
    object._transform = transform._transform = &transform;
    transform._parent = parent;
    SiblingsOf(transform)->push_back(&transform);
    if (object._scene) ++_objectCount;
    return object;
}

Component& Lifecycle::NewComponent(SceneObject& object, const TypeInfo& type) {
    std::unique_ptr<Component> component(Construct(type));
    component->_owner = &object;
    component->_transform = object._transform;
    component->_type = &type;
    component->_unhandled = UnhandledHooks(type);
    // A class without injectors counts as injected from the start, and Inject returns at once for
    // it.
    component->_injected = type.injectors.empty();
    object._handledHooksKnown = false;
    return *object._components.emplace_back(std::move(component));
}

// Builds objects and components only, and records each original with its twin. Their members are
// copied later by Clone, once every twin that a reference might need exists.
void Lifecycle::CloneStructure(const SceneObject& original, SceneObject& copy,
                               std::vector<std::pair<Object*, Object*>>& pairs) {
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._static = original._static;
    copy._activeSelf = original._activeSelf;
    copy._transform->_tilt = original._transform->_tilt;
    pairs.emplace_back(const_cast<SceneObject*>(&original), &copy);
    for (const auto& component : original._components) {
        // NewObject has already given the copy its transform, so that one is paired up and no
        // second one is made.
        const bool isTransform = component.get() == original._transform;
        Component& twin = isTransform ? *copy._transform : NewComponent(copy, component->GetType());
        twin._enabled = component->_enabled;
        pairs.emplace_back(component.get(), &twin);
    }
    // The first pair holds the root and its copy. Without the check against it, a copy placed
    // inside its original would go on copying itself without end.
    for (const Transform* child : std::vector(original._transform->_children)) {
        // The copy may have been put inside its own original.
        if (&child->Owner() == pairs.front().second) continue;
        CloneStructure(child->Owner(), NewObject(child->Owner()._name, copy._transform, nullptr), pairs);
    }
}

SceneObject& Lifecycle::Clone(const SceneObject& original, Transform* parent, Scene* scene) {
    SceneObject& copy = NewObject(original._name, parent, scene);
    copy._original = const_cast<SceneObject&>(original);
    std::vector<std::pair<Object*, Object*>> pairs;
    CloneStructure(original, copy, pairs);

    // `pairs` keeps the order of the tree for the copying below, while this one is sorted by
    // original for the binary search.
    auto byOriginal = pairs;
    std::ranges::sort(byOriginal);
    // A reference to something within the original turns into one to its twin, and any other stays
    // as it is. If A and B are cloned as A2 and B2, a member of A that points to B points to B2 in
    // A2, while one that points to an outside C still points to C.
    const auto remap = [&](Object* target) {
        const auto found = std::ranges::lower_bound(byOriginal, target, {}, &std::pair<Object*, Object*>::first);
        return found != byOriginal.end() && found->first == target ? found->second : target;
    };
    for (const auto& [from, to] : pairs) {
        // The object's own fields were copied in CloneStructure; only components are left to do.
        if (typeid(*from) == typeid(SceneObject)) continue;
        // The cast to void* gives the start of the whole object, which need not be the address of
        // its Component part.
        CopyMembers(static_cast<Component*>(from)->GetType(), dynamic_cast<void*>(to), dynamic_cast<void*>(from),
                    remap);
    }
    return copy;
}

void Lifecycle::Inject(Component& component) {
    if (component._injected || !injector) return;
    // Set before the call, so that coming back here for the same component does nothing. The
    // injector's answer then replaces it: after false a later Inject asks again, but if the
    // injector throws, the flag stays true and there is no second try.
    component._injected = true;
    Guard(component, [&] { component._injected = injector(component); });
}

void Lifecycle::InjectTree(SceneObject& root) {
    root.Walk(true, [this](SceneObject& object) {
        // Goes by index and reads the size anew each time, so components that an injector adds to
        // this object are reached too.
        for (std::size_t i = 0; i < object._components.size(); ++i) Inject(*object._components[i]);
        return true;
    });
}

// The flags come first and yield the components whose objects changed. The tree is then injected
// as a whole before the first OnCreate, so a component's OnCreate can turn to others in the tree
// that have been through injection.
void Lifecycle::Wake(SceneObject& root) {
    if (root.IsTemplate()) return;
    std::vector<Component*> components;
    UpdateActiveFlags(root, components);
    InjectTree(root);
    ReconcileAll(components);
    if (Transform* parent = root._transform->_parent) parent->Owner().Notify(Hook::ChildrenChanged);
}

void Lifecycle::WakeScene(std::span<SceneObject* const> roots) {
    std::vector<Component*> components;
    for (SceneObject* root : roots) UpdateActiveFlags(*root, components);
    // Each active component is injected as it is created, which is after the scope; that leaves the inactive ones.
    ReconcileAll(components);
    for (SceneObject* root : roots) InjectTree(*root);
}

void Lifecycle::Wake(Component& component) {
    if (component.Owner().IsTemplate()) return;
    Inject(component);
    Reconcile(component);
}

void Lifecycle::RefreshActivation(SceneObject& object) {
    std::vector<Component*> affected;
    UpdateActiveFlags(object, affected);
    // Going down, the game's components go first and so still find the engine's at work.
    if (object._activeInHierarchy) return ReconcileAll(affected);
    // Orders -100, 0 and 50 are thus disabled as 50, 0, -100.
    std::ranges::stable_sort(affected, std::greater(), OrderOf);
    for (Component* component : affected) Reconcile(*component);
}

void Lifecycle::UpdateActiveFlags(SceneObject& object, std::vector<Component*>& affected) {
    const Transform* parent = object._transform->_parent;
    // Without a scene this is false, so templates are never active and their components are not
    // created.
    const bool active =
        object._scene && object._activeSelf && !object._ended && (!parent || parent->Owner()._activeInHierarchy);
    // The children's flags rest on this one, so if it has not changed, theirs still hold and the
    // descent can end. Setting `_activeSelf` below an inactive parent therefore affects nothing
    // yet.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    for (const auto& component : object._components) {
        affected.push_back(component.get());
        if (!active) component->StopAllRoutines();
    }
    for (Transform* child : object._transform->_children) UpdateActiveFlags(child->Owner(), affected);
}

void Lifecycle::ReconcileAll(std::vector<Component*>& components) {
    // A stable sort, so that within one order parents stay ahead of their children, as
    // UpdateActiveFlags gathered them.
    std::ranges::stable_sort(components, {}, OrderOf);
    for (auto first = components.begin(); first != components.end();) {
        // Components of equal order go as a batch, all created before the first is enabled, so an
        // OnEnable comes after the OnCreate of its peers. With orders 0, 0 and 5, both zeros are
        // created, both are enabled, and only then is the third created.
        const auto last = std::ranges::upper_bound(first, components.end(), OrderOf(*first), {}, OrderOf);
        for (auto at = first; at != last; ++at) Create(**at);
        for (auto at = first; at != last; ++at) Reconcile(**at);
        first = last;
    }
}

void Lifecycle::Reconcile(Component& component) {
    Create(component);
    // Whether a component is live is decided here from its present state. If nothing has changed,
    // a repeated call does nothing, so OnEnable and OnDisable are not called twice in a row from
    // here.
    const bool shouldLive =
        component._created && component._enabled && !component._ended && component._owner->_activeInHierarchy;
    if (shouldLive != component._live) shouldLive ? Enable(component) : Disable(component);
}

void Lifecycle::Create(Component& component) {
    if (component._created || component._ended || !component._owner->_activeInHierarchy) return;
    // Set before the calls below, since OnCreate may lead back here, for example by activating its
    // object; the second entry then returns at once.
    component._created = true;
    Inject(component);
    Guard(component, [&] { component.OnCreate(); });
}

void Lifecycle::Enable(Component& component) {
    component._live = true;
    // A transform is marked live but joins no hook list and gets no OnStart or OnEnable from here.
    if (&component == component._transform || component._setAside) return;
    // Switching a component off and on before its start queues it twice; StartPending sorts that
    // out by `_started`.
    if (!component._started) _pendingStart.emplace_back(component);
    for (std::size_t i = 0; i < kListedHooks; ++i) List(component, i);
    Guard(component, [&] { component.OnEnable(); });
}

void Lifecycle::List(Component& component, std::size_t hook) {
    const std::uint32_t bit = Component::Bit(static_cast<Hook>(hook));
    // A resting component takes the place it would take awake.
    const bool resting = component._listed & RestingBit(bit);
    // The bit in `_listed` stands for an entry in the list, which keeps it to one per hook. A
    // component that is disabled and enabled again before a walk has dropped its old entry simply
    // goes on using that one.
    if ((component._listed & bit) || ((component._unhandled & bit) && !resting)) return;
    component._listed |= bit;
    auto& list = _hookLists[hook][OrderOf(&component)];
    // Leavers are dropped as a hook is run; the lists of hooks that seldom run are also pruned as they fill.
    if (list.size() == list.capacity() && _hookDepths[hook] == 0) DropLeavers(list, static_cast<Hook>(hook));
    list.push_back(&component);
    if (resting) MarkResting(list, list.size() - 1, hook);
}

// Clears a whole batch of components out of the lists in one go, by searching a sorted vector
// instead of scanning the lists once per component. Afterwards no hook list or resting place
// refers to them.
void Lifecycle::Unlist(std::vector<Component*> freed) {
    std::erase_if(freed, [](const Component* component) { return component->_listed == 0; });
    if (freed.empty()) return;
    std::ranges::sort(freed);
    for (std::size_t hook = 0; hook < kListedHooks; ++hook) {
        const std::uint32_t bit = Component::Bit(static_cast<Hook>(hook));
        // Only lists whose order occurs in the batch are scanned, and each of them once: orders 5,
        // 0, 5 become 0, 5.
        std::vector<int> orders;
        for (const Component* component : freed) {
            if (component->_listed & bit) orders.push_back(OrderOf(component));
        }
        std::ranges::sort(orders);
        orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
        for (const int order : orders) {
            // Emptied in place rather than erased, since the list may be being walked.
            for (Component*& entry : _hookLists[hook][order]) {
                // Resting entries carry the mark, so they have to be stripped of it before they
                // can be compared.
                Component* component = Unmarked(entry);
                if (!std::ranges::binary_search(freed, component)) continue;
                if (IsMarked(entry)) _restingPlaces[hook].erase(component);
                entry = nullptr;
            }
        }
    }
    for (Component* component : freed) component->_listed = 0;
}

void Lifecycle::Rest(Component& component, Hook hook) {
    if (static_cast<std::size_t>(hook) >= kListedHooks) return;
    // It reads as not handling the hook, and the next walk to reach its entry marks it.
    const std::uint32_t bit = Component::Bit(hook);
    // The list bit stays, as the entry is still there. Nothing in the lists moves, so this works
    // in the middle of a walk.
    component._listed |= RestingBit(bit);
    component._unhandled |= bit;
}

void Lifecycle::Resume(Component& component, Hook hook) {
    const auto index = static_cast<std::size_t>(hook);
    if (index >= kListedHooks || component._setAside) return;
    const std::uint32_t bit = Component::Bit(hook);
    component._listed &= ~RestingBit(bit);
    component._unhandled &= ~bit;
    auto& places = _restingPlaces[index];
    // A recorded place means that the entry bears the mark. It is cleared where it stands, so the
    // component keeps its turn among its peers.
    if (const auto place = places.find(&component); place != places.end()) {
        place->second.Entry(component) = &component;
        places.erase(place);
        return;
    }
    // Not marked yet, its entry is still there as it was; listing checks for a second entry.
    if (component._live && &component != component._transform) List(component, index);
}

Component*& Lifecycle::Place::Entry(const Component& component) const {
    std::vector<Component*>& entries = *list;
    const Component* marked = Marked(&component);
    // The index is where the entry stood when it was marked. Since then DropLeavers can only have
    // moved it forward, so the search runs backwards: marked at 7, with two leavers dropped before
    // it, it is found at 5. The marked entry must be in the list, as nothing else ends the loop.
    std::size_t at = std::min(index, entries.size() - 1);
    while (entries[at] != marked) --at;
    return entries[at];
}

void Lifecycle::MarkResting(std::vector<Component*>& list, std::size_t index, std::size_t hook) {
    // The place is recorded first, while the entry is still the plain pointer that serves as the
    // key.
    _restingPlaces[hook][list[index]] = {&list, index};
    list[index] = Marked(list[index]);
}

void Lifecycle::LeavePlaces(Component& component) {
    if (!(component._listed >> kRestingShift)) return;
    for (std::size_t hook = 0; hook < kListedHooks; ++hook) {
        const auto place = _restingPlaces[hook].find(&component);
        // Either it does not rest from this hook or no walk has marked it yet. In the second case
        // the entry stays, and it is dropped later because the component is no longer live.
        if (place == _restingPlaces[hook].end()) continue;
        // A gap, since the list may be being walked; enabling lists it again at the end, as it would an awake one.
        place->second.Entry(component) = nullptr;
        _restingPlaces[hook].erase(place);
        // The resting bit stays, so List enters the component as a resting one when it is enabled
        // again.
        component._listed &= ~Component::Bit(static_cast<Hook>(hook));
    }
}

void Lifecycle::Disable(Component& component) {
    // Cleared before OnDisable, so a walk under way already passes the component by. Its unmarked
    // entries remain until DropLeavers takes them out.
    component._live = false;
    LeavePlaces(component);
    Guard(component, [&] { component.OnDisable(); });
}

void Lifecycle::StartPending() {
    // An OnStart may enable further components. They collect in the emptied `_pendingStart` and
    // get a round of their own, so the queue is empty on return.
    while (!_pendingStart.empty()) {
        std::vector<Component*> starting;
        for (Component* component : std::exchange(_pendingStart, {})) {
            if (component) starting.push_back(component);
        }
        std::ranges::stable_sort(starting, {}, OrderOf);
        for (Component* component : starting) {
            // A component that was disabled meanwhile is passed over with `_started` still false,
            // so Enable queues it again. One that was queued twice is stopped the second time by
            // `_started`.
            if (!component->_live || std::exchange(component->_started, true)) continue;
            Start(*component);
        }
    }
}

// Closes the gaps in a list while keeping its order: of A, null, a resting B and a disabled C, the
// entries A and B remain. Since entries move, callers make sure that no other walk of this hook is
// in progress.
void Lifecycle::DropLeavers(std::vector<Component*>& list, Hook hook) {
    const auto index = static_cast<std::size_t>(hook);
    const std::uint32_t bit = Component::Bit(hook);
    std::size_t kept = 0;
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* entry = list[i];
        if (IsMarked(entry)) {
            // The recorded index is not brought up to date and may now be too high, which
            // Place::Entry allows for.
            list[kept++] = entry;
        } else if (entry && entry->_live && entry->Handles(hook)) {
            list[kept++] = entry;
        } else if (entry && entry->_live && (entry->_listed & RestingBit(bit))) {
            // It has asked to rest but bears no mark yet. It is moved first and then marked, so
            // that the recorded index is its new one.
            list[kept] = entry;
            MarkResting(list, kept++, index);
        } else if (entry) {
            // With its entry gone the bit has to go too, or List would take the component for
            // listed and never add it again.
            entry->_listed &= ~bit;
        }
    }
    list.resize(kept);
}

namespace {

// At 400 characters a component's step takes about a tenth of a microsecond, less than memory takes to come. The step's
// walk asks for a component's flags 18 entries ahead, and has the component ask ahead itself at 14, 9 and 4 entries, so
// that what each stage reads has arrived before it.
constexpr std::size_t kStepFlagsAhead = 18;
// From far to near; the index of each distance is passed to the component as its stage.
constexpr std::array<std::size_t, 3> kStepStagesAhead{14, 9, 4};

} // namespace

template <class Call>
void Lifecycle::WalkHook(Hook hook, Call call) {
    // This relies on the order of the enum: hooks up to LateFrame are held back until the
    // component has started, while later ones reach it regardless.
    const bool needsStart = hook <= Hook::LateFrame;
    int& depth = _hookDepths[static_cast<std::size_t>(hook)];
    ++depth;
    // Lowers the depth on every way out, including an exception; a depth left too high would stop
    // the pruning of this hook's lists.
    const struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth};
    const bool step = hook == Hook::Step;
    const std::size_t flagsAhead = step ? kStepFlagsAhead : kPrefetchDistance;
    for (auto& [order, list] : _hookLists[static_cast<std::size_t>(hook)]) {
        bool hasLeavers = false;
        // The count is taken once, so an entry added to this list during the walk waits for the
        // next one. Access is by index because adding may move the storage.
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            // The components lie all over the heap, and reading each one's flags waits for memory: ask ahead, but not
            // for those that rest.
            if (i + flagsAhead < count) {
                if (Component* ahead = list[i + flagsAhead]; !IsMarked(ahead)) [[likely]] {
                    Prefetch(ahead, sizeof(Component));
                }
            }
            for (std::size_t stage = 0; step && stage < kStepStagesAhead.size(); ++stage) {
                if (i + kStepStagesAhead[stage] >= count) continue;
                const Component* soon = list[i + kStepStagesAhead[stage]];
                if (!IsMarked(soon) && soon && soon->_live) {
                    soon->AskAheadForStep(static_cast<Component::StepAhead>(stage));
                }
            }
            Component* component = list[i];
            if (IsMarked(component)) continue;
            if (!component || !component->_live || !component->Handles(hook)) {
                if (component && component->_live && (component->_listed & RestingBit(Component::Bit(hook)))) {
                    MarkResting(list, i, static_cast<std::size_t>(hook));
                } else {
                    hasLeavers = true;
                }
            } else if (component->_started || !needsStart) {
                Guard(*component, [&] { call(*component); });
            }
        }
        // In a nested run of the same hook the depth is above 1, and the list is left alone
        // because the outer walk still counts on its positions.
        if (hasLeavers && depth == 1) DropLeavers(list, hook);
    }
}

void Lifecycle::RunHook(Hook hook, bool argument) {
    // Each hook has a walk of its own, which calls the component's method directly.
    switch (hook) {
        case Hook::Step: return WalkHook(hook, [](Component& component) { component.OnStep(); });
        case Hook::Frame: return WalkHook(hook, [](Component& component) { component.OnFrame(); });
        case Hook::LateFrame: return WalkHook(hook, [](Component& component) { component.OnLateFrame(); });
        case Hook::Focus: return WalkHook(hook, [argument](Component& component) { component.OnFocus(argument); });
        case Hook::Visibility:
            return WalkHook(hook, [argument](Component& component) { component.OnVisibility(argument); });
        // Every hook without a case of its own ends up here, so a newly listed one needs its case
        // above or it would call OnQuit.
        default: return WalkHook(hook, [](Component& component) { component.OnQuit(); });
    }
}

// What one component shows is noted for its whole class, and NewComponent hands the mask to those
// made later. Shifting `_listed` down turns resting bits back into hook bits: 1 << 18 becomes 1 <<
// 2.
void Lifecycle::RecordUnhandled(Component& component, Hook hook) {
    // What it rests from still reads as unhandled.
    component._unhandled =
        (UnhandledHooks(component.GetType()) |= Component::Bit(hook)) | (component._listed >> kRestingShift);
    component._owner->_handledHooksKnown = false;
}

// The answer follows from the present `_parent` and `_scene`, so ask before changing them to find
// the list to leave, and after to find the one to join.
std::vector<Transform*>* Lifecycle::SiblingsOf(const Transform& transform) {
    if (transform._parent) return &transform._parent->_children;
    Scene* scene = transform.Owner()._scene;
    return scene ? &scene->_roots : &Get()._templates;
}

// Leaves the transform in no list at all; the caller has to enter it in its new one.
void Lifecycle::Detach(Transform& transform) {
    std::erase(*SiblingsOf(transform), &transform);
    if (transform._parent) transform._parent->CountWatched(-transform._watched);
    transform._parent = nullptr;
}

void Lifecycle::Reparent(Transform& transform, Transform* parent) {
    SceneObject& object = transform.Owner();
    Detach(transform);
    transform._parent = parent;
    if (parent) {
        parent->CountWatched(transform._watched);
        parent->_childrenNeedTelling = true;
    }
    transform.MarkStale();
    // Without a parent the object stays in its scene and becomes a root there. Only a parent from
    // a different scene takes the whole subtree over.
    if (Scene* scene = parent ? parent->Owner()._scene : object._scene; scene != object._scene) {
        object.Walk(true, [scene](SceneObject& member) { return member._scene = scene, true; });
    }
    SiblingsOf(transform)->push_back(&transform);
}

void Lifecycle::MoveToScene(SceneObject& root, Scene& scene) {
    // Must come before the scene changes, since the old scene is what leads to the list that holds
    // a root.
    Detach(*root._transform);
    root.Walk(true, [&](SceneObject& member) { return member._scene = &scene, true; });
    scene._roots.push_back(root._transform);
}

} // namespace yard
