#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace yard {

/// A set of root objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// The live list.
    const std::vector<Transform*>& Roots() const { return _roots; }

private:
    friend class Lifecycle;
    std::string _name;
    std::vector<Transform*> _roots;
};

enum class SceneLoadMode { Single, Additive };

/// The loaded scenes. A scene named N is the resource "Scenes/N"; one without a name exists from the start.
class Scenes {
public:
    /// Builds the scene, creates and enables its components and raises Loaded. Single first destroys the other
    /// scenes, at the end of the frame, and makes the new one active.
    static Scene& Load(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
    /// Does the same in the next frame.
    static Task<> LoadAsync(std::string name, SceneLoadMode mode);
    /// The scene goes at the end of the frame; the task ends after that.
    static Task<> Unload(std::string name);
    static Event<Scene&>& Loaded();
    /// Raised at the end of the frame in which a scene went, by `Unload` or by a single load, after its objects.
    static Event<Scene&>& Unloaded();

    /// Where objects made without a parent go.
    static Scene& Active();
    static void SetActive(Scene& scene);
    static Scene* Find(std::string_view name);
    /// Moves the object's whole tree out of reach of scene loads.
    static void KeepAcrossLoads(SceneObject& object);
    /// Objects are being destroyed because their scene is going: no time to spawn farewell effects.
    static bool IsTearingDown();

    /// Visits all objects of all scenes, depth first, until `visit` returns false.
    static void Walk(bool includeInactive, FunctionRef<bool(SceneObject&)> visit);
    /// The first object of that name. These searches are slow.
    static SceneObject* FindObject(std::string_view name, bool includeInactive = false);
    template <class T>
    static T* FindComponent(bool includeInactive = false) {
        T* found = nullptr;
        Walk(includeInactive, [&](SceneObject& object) { return !(found = object.GetComponent<T>()); });
        return found;
    }
    template <class T>
    static std::vector<T*> FindComponents(bool includeInactive = false) {
        std::vector<T*> found;
        Walk(includeInactive, [&](SceneObject& object) {
            for (T* component : object.GetComponents<T>()) found.push_back(component);
            return true;
        });
        return found;
    }
    static std::size_t ObjectCount();
};

} // namespace yard
