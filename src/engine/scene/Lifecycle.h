#pragma once

#include <array>
#include <map>
#include <unordered_map>

#include "engine/scene/Scenes.h"

namespace yard {

/// The engine's own bookkeeping of objects: it owns them and takes them through their lives. Not for game code.
class Lifecycle {
public:
    static Lifecycle& Get();
    Lifecycle();
    ~Lifecycle();

    // Building. An object stays asleep, whatever its flags say, until Wake.
    /// Below `parent`, or else a root of `scene`, or else a template.
    SceneObject& NewObject(std::string name, Transform* parent, Scene* scene);
    Component& NewComponent(SceneObject& object, const TypeInfo& type);
    SceneObject& Clone(const SceneObject& original, Transform* parent, Scene* scene);
    /// For templates and trees that have not been woken: these free at once and call no hooks.
    void Discard(SceneObject& object);
    void Discard(Component& component);
    static void SetActiveFlag(SceneObject& object, bool active) { object._activeSelf = active; }

    /// Injects a new tree and brings to life what is active in it.
    void Wake(SceneObject& root);
    /// The same, but injection waits until the scene's own scope has been built.
    void WakeScene(std::span<SceneObject* const> roots);
    void Wake(Component& component);
    /// Follows a change of an object's active flag or parent.
    void RefreshActivation(SceneObject& object);
    /// Creates, enables or disables a component as its flags and its object's now demand.
    void Reconcile(Component& component);
    void Reparent(Transform& transform, Transform* parent);
    void MoveToScene(SceneObject& root, Scene& scene);
    static std::vector<Transform*>* SiblingsOf(const Transform& transform);

    /// Takes a component out of the walk of a step, frame or late-frame hook until Resume, for one that has nothing to
    /// do for a while: the walk then passes it by at no cost. It reads as not handling the hook meanwhile, and stays
    /// out through disabling and enabling. Its entry stays where it would be without resting, marked, so that once
    /// resumed it is walked in its old place. Components ask for it through RestHook and ResumeHook.
    static void Rest(Component& component, Hook hook);
    void Resume(Component& component, Hook hook);
    void StartPending();
    void RunHook(Hook hook, bool argument = false);
    static void RecordUnhandled(Component& component, Hook hook);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DoomLater(Object& target, float delay);
    void DoomScene(Scene& scene);
    /// Carries out the destruction asked for so far, and whatever that asks for in turn.
    void DestroyDoomed();
    void DestroyEverything();

    void Inject(Component& component);
    /// Hands a component its dependencies; false if there is no one to do so yet.
    std::function<bool(Component&)> injector;

    Scene& NewScene(std::string name);
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return _scenes; }
    Scene& KeptScene() const { return *_scenes.front(); }
    std::size_t ObjectCount() const { return _objectCount; }
    bool IsTearingDown() const { return _tearingDown; }
    Ref<Scene> activeScene;
    Event<Scene&> sceneLoaded;
    /// Raised once a scene's objects are gone, while the scene itself still exists.
    Event<Scene&> sceneUnloaded;

    /// Runs a hook; an exception is logged with the component's place.
    template <class Call>
    static void Guard(Component& component, Call call) {
        try {
            call();
        } catch (...) {
            LogFailure(component);
        }
    }

private:
    static constexpr std::size_t kListedHooks = static_cast<std::size_t>(Hook::Quit) + 1;
    /// By execution order. Plain pointers, for a walk reads every entry: a component leaves each list that holds it
    /// before its memory is released (Unlist), and a walk passes over the gap that leaves.
    using HookList = std::map<int, std::vector<Component*>>;
    /// Where a resting component's marked entry was put. Dropping leavers only moves entries towards the front, so
    /// the entry lies at `index` or a little before it, and the drop need not look each one up.
    struct Place {
        std::vector<Component*>* list;
        std::size_t index;

        Component*& Entry(const Component& component) const;
    };

    struct Appointment {
        Ref<Object> target;
        double time;
    };
    /// What one round of destruction frees, once all its hooks have run.
    struct Remains {
        std::vector<SceneObject*> objects;
        std::vector<Component*> components;
    };

    static void LogFailure(const Component& component);
    /// A component whose start fails is set aside: it gets no hook or message again but its OnDisable and
    /// OnDestroy, which release what it took as it was created and enabled.
    static void Start(Component& component);
    static void LogFailedStart(const Component& component);
    static void SetAside(Component& component);
    void CloneStructure(const SceneObject& original, SceneObject& copy,
                        std::vector<std::pair<Object*, Object*>>& pairs);
    void InjectTree(SceneObject& root);
    void UpdateActiveFlags(SceneObject& object, std::vector<Component*>& affected);
    void ReconcileAll(std::vector<Component*>& components);
    void Create(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void List(Component& component, std::size_t hook);
    void End(std::span<Component* const> components);
    void EndTrees(std::vector<SceneObject*> roots, Remains& remains);
    void Free(Remains& remains);
    void KeepAppointments();
    static void Detach(Transform& transform);
    /// Runs `call` on each component in the hook's lists that takes it now.
    template <class Call>
    void WalkHook(Hook hook, Call call);
    /// Removes the components that no longer take the hook: those destroyed, disabled or found not to handle it.
    /// Those that rest from it keep their places, marked.
    void DropLeavers(std::vector<Component*>& list, Hook hook);
    /// Marks the entry at `index` of a live component that rests from the hook.
    void MarkResting(std::vector<Component*>& list, std::size_t index, std::size_t hook);
    /// A component that is disabled leaves the lists it rests in, as it would leave them awake.
    void LeavePlaces(Component& component);
    /// Takes components that are about to be freed out of the hook lists, leaving gaps in place of them.
    void Unlist(std::vector<Component*> freed);

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<Transform*> _templates;
    std::array<HookList, kListedHooks> _hookLists;
    std::array<std::unordered_map<const Component*, Place>, kListedHooks> _restingPlaces;
    /// How deep each hook is being run; a list must not be compacted while it is walked.
    std::array<int, kListedHooks> _hookDepths{};
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<Scene>> _doomedScenes;
    std::vector<Appointment> _appointments;
    std::size_t _objectCount = 0;
    bool _tearingDown = false;
};

} // namespace yard
