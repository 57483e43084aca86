/*
 * Destruction runs in two stages: Doom marks and queues a target, and DestroyDoomed later works
 * through the queues in rounds. A round first runs the last hooks of the dying components while
 * they are still in memory (End, EndTrees), then frees what it gathered in a Remains (Free). Those
 * hooks may doom or build more, so rounds go on until both queues are empty, and only then do the
 * doomed scenes go. Discard stands apart: it frees at once, with no hooks and no queue.
 */
#include "engine/scene/Lifecycle.h"

namespace yard {

void Lifecycle::Doom(SceneObject& object) {
    if (object.IsTemplate()) return Log::Error("The template {} cannot be destroyed", object.Path());
    // The flag lets an object be queued and counted once, however often it is doomed, which
    // matches the single decrement in its destructor.
    if (std::exchange(object._doomed, true)) return;
    ++SceneObject::_doomedCount;
    _doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
    if (&component == component._transform || component.Owner().IsTemplate()) {
        return Log::Error("The {} of {} cannot be destroyed", component.GetType().name, component.Owner().Path());
    }
    if (!std::exchange(component._doomed, true)) _doomedComponents.emplace_back(component);
}

void Lifecycle::DoomLater(Object& target, float delay) {
    _appointments.push_back({target, Time::Precise() + delay});
}

void Lifecycle::DoomScene(Scene& scene) {
    if (std::find(_doomedScenes.begin(), _doomedScenes.end(), &scene) == _doomedScenes.end())
        _doomedScenes.emplace_back(scene);
    for (Transform* root : scene._roots) Doom(root->Owner());
}

void Lifecycle::KeepAppointments() {
    std::erase_if(_appointments, [this](const Appointment& appointment) {
        if (!appointment.target) return true;
        // With a delay of 2 asked for at time 10, the entry stays while the clock reads less than
        // 12 and falls due at exactly 12.
        if (appointment.time > Time::Precise()) return false;
        if (auto* object = dynamic_cast<SceneObject*>(appointment.target.Get())) {
            Doom(*object);
        } else {
            Doom(static_cast<Component&>(*appointment.target));
        }
        return true;
    });
}

void Lifecycle::End(std::span<Component* const> components) {
    for (Component* component : components) {
        // Set before the hooks run, so that a hook sent through the object meanwhile passes the
        // dying component by.
        component->_ended = true;
        component->StopAllRoutines();
        if (component->_live) Disable(*component);
        if (component->_created) Guard(*component, [&] { component->OnDestroy(); });
    }
}

void Lifecycle::EndTrees(std::vector<SceneObject*> roots, Remains& remains) {
    // A hook may add objects and components to a dying tree; those are ended by a further pass.
    for (std::vector<Component*> components;; components.clear()) {
        for (SceneObject* root : roots) {
            root->Walk(true, [&](SceneObject& object) {
                // The flag admits an object once, though later passes walk the same trees again
                // and a doomed child may lie below a doomed parent.
                if (!std::exchange(object._ended, true)) remains.objects.push_back(&object);
                for (const auto& component : object._components) {
                    if (!std::exchange(component->_ended, true)) components.push_back(component.get());
                }
                return true;
            });
        }
        if (components.empty()) return;
        // The game's components go first, while the scopes and the engine's components still work.
        std::ranges::stable_sort(components, std::greater(), [](Component* c) { return c->GetType().executionOrder; });
        End(components);
        roots = remains.objects; // Some may have been moved out of their tree meanwhile.
        // Keeps just the tops: of an ended parent and its ended child, the parent stays and leads
        // to the child, while a child that was moved below a living object becomes a root of its
        // own.
        std::erase_if(roots,
                      [](SceneObject* o) { return o->_transform->_parent && o->_transform->_parent->Owner()._ended; });
    }
}

void Lifecycle::DestroyDoomed() {
    KeepAppointments();
    // Unloading a scene counts as tearing down while its objects go. The old value is put back at
    // the end, so a call from DestroyEverything leaves the flag set.
    const bool wasTearingDown = std::exchange(_tearingDown, _tearingDown || !_doomedScenes.empty());
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        Remains remains;
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (!component || component->_ended) continue;
            // A component doomed together with its object is ended here; EndTrees then finds it
            // marked and does not run its hooks a second time.
            End({&component, 1});
            remains.components.push_back(component);
        }
        std::vector<SceneObject*> roots;
        for (SceneObject* object : std::exchange(_doomedObjects, {})) {
            if (object) roots.push_back(object);
        }
        EndTrees(std::move(roots), remains);
        Free(remains);
        // A hook may have put a new root into a dying scene; dooming it refills the queue and
        // brings another round.
        for (const Scene* scene : _doomedScenes) {
            for (Transform* root : scene->_roots) Doom(root->Owner());
        }
    }
    for (const Ref<Scene>& doomed : std::exchange(_doomedScenes, {})) {
        Scene* scene = doomed.Get();
        if (!scene) continue;
        sceneUnloaded(*scene);
        std::erase_if(_scenes, [scene](const auto& loaded) { return loaded.get() == scene; });
    }
    if (!activeScene) activeScene = _scenes.back().get();
    _tearingDown = wasTearingDown;
}

void Lifecycle::Free(Remains& remains) {
    std::vector<Component*> freed = remains.components;
    for (const SceneObject* object : remains.objects) {
        for (const auto& component : object->_components) freed.push_back(component.get());
    }
    Unlist(std::move(freed));

    std::vector<std::unique_ptr<Component>> components;
    for (Component* component : remains.components) {
        auto& siblings = component->_owner->_components;
        const auto at = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        components.push_back(std::move(*at));
        siblings.erase(at);
        // The handler lists hold positions, and the erasure has moved later components forward:
        // what was at 3 may now be at 2.
        component->_owner->_handledHooksKnown = false;
        component->Retire();
    }
    std::vector<Ref<SceneObject>> bereftParents;
    for (SceneObject* object : remains.objects) {
        Transform* parent = object->_transform->_parent;
        // Only the top of a dying tree is unlinked; the objects below it go together with their
        // parents.
        if (!parent || !parent->Owner()._ended) Detach(*object->_transform);
        if (parent && !parent->Owner()._ended) bereftParents.emplace_back(parent->Owner());
        object->Retire();
        for (const auto& component : object->_components) component->Retire();
        if (object->_scene) --_objectCount;
    }

    // Every handle now reads as null, but the memory is still whole for the frames of their coroutines.
    detail::Fiber::Sweep();
    // Destructors too run for the game's components first, so that scopes outlast those they injected.
    for (SceneObject* object : remains.objects) {
        std::move(object->_components.begin() + 1, object->_components.end(), std::back_inserter(components));
        object->_components.resize(1);
    }
    std::ranges::stable_sort(components, std::greater(), [](const auto& c) { return c->GetType().executionOrder; });
    // Reset one by one, because the order in which a vector destroys its elements is not laid
    // down.
    for (auto& component : components) component.reset();
    for (SceneObject* object : remains.objects) delete object;

    for (SceneObject* parent : bereftParents) {
        if (parent) parent->Notify(Hook::ChildrenChanged);
    }
}

void Lifecycle::Discard(SceneObject& object) {
    Detach(*object._transform);
    std::vector<SceneObject*> tree;
    object.Walk(true, [&](SceneObject& member) { return tree.push_back(&member), true; });
    if (object._scene) _objectCount -= tree.size();
    std::vector<Component*> freed;
    for (const SceneObject* member : tree) {
        for (const auto& component : member->_components) freed.push_back(component.get());
    }
    Unlist(std::move(freed));
    // Components throughout the tree go before the first object is deleted, so their destructors
    // can still reach the objects and transforms of other members.
    for (SceneObject* member : tree) member->_components.resize(1);
    for (SceneObject* member : tree) delete member;
}

void Lifecycle::Discard(Component& component) {
    Unlist({&component});
    // Erasing frees the component, so its owner is taken first.
    SceneObject& owner = *component._owner;
    std::erase_if(owner._components, [&](const auto& other) { return other.get() == &component; });
    owner._handledHooksKnown = false;
}

void Lifecycle::DestroyEverything() {
    _tearingDown = true;
    // Hooks may create new roots during a round, so this repeats until no scene has one left.
    while (std::ranges::any_of(_scenes, [](const auto& scene) { return !scene->_roots.empty(); })) {
        for (auto scene = _scenes.rbegin(); scene != _scenes.rend(); ++scene) {
            for (Transform* root : (*scene)->_roots) Doom(root->Owner());
        }
        DestroyDoomed();
    }
    while (!_templates.empty()) Discard(_templates.back()->Owner());
}

} // namespace yard
