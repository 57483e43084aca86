#pragma once

#include <map>

#include "engine/core/Subscription.h"
#include "engine/scene/SceneObject.h"
#include "world/ports/ISceneElements.h"

namespace yard {

/// The objects of one scene by name, as they were when the map was made. Each scope has its own.
class SceneHierarchy final : public ISceneElements, public IDisposable {
public:
    /// Depth first, inactive objects included; the first of a name keeps it. Throws on a root whose name is taken.
    void CreateElementsMap(const Scene& scene);
    void CreateElementsMap(std::string_view sceneName);
    void CreateElementsMapForActiveScene();
    /// Throws if the name is taken.
    void AddElement(std::string_view name, SceneObject& element);
    /// Forgets one element; harmless for a name that is not mapped.
    void RemoveElement(std::string_view name);
    void ClearMap() { _map.clear(); }
    void Dispose() override { ClearMap(); }

    bool HasElement(std::string_view name) const { return _map.contains(name); }
    /// Null if there is none.
    SceneObject* TryGetElement(std::string_view name) const;
    SceneObject& GetElement(std::string_view name) const override;

    /// Throws if there is no such element; null if it lacks the component.
    template <class T>
    T* GetElementComponent(std::string_view name) const {
        return GetElement(name).GetComponent<T>();
    }
    /// False only if there is no such element.
    template <class T>
    bool TryGetElementComponent(std::string_view name, T*& component) const {
        const SceneObject* element = TryGetElement(name);
        component = element ? element->GetComponent<T>() : nullptr;
        return element != nullptr;
    }

private:
    std::map<std::string, Ref<SceneObject>, std::less<>> _map;
};

} // namespace yard
