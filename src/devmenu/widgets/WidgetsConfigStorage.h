#pragma once

#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace yard {

class SceneObject;

/// The view template of each model kind, all loaded from the resources when the registry is first used.
class WidgetsConfigStorage {
public:
    /// Made on first use, once per run.
    static WidgetsConfigStorage& Instance();

    WidgetsConfigStorage();

    /// Throws std::out_of_range for a kind that was never registered.
    template <class T>
    SceneObject& GetTemplate() const {
        return GetTemplate(typeid(T));
    }
    SceneObject& GetTemplate(std::type_index kind) const;
    /// Replaces the template of the kind.
    template <class T>
    void RegisterWidget(SceneObject& widgetTemplate) {
        _templates.insert_or_assign(typeid(T), Ref<SceneObject>(&widgetTemplate));
    }
    /// Where the menus' templates lie among the resources.
    static constexpr std::string_view kFolder = "Prefabs/DevMenu/";

    /// A template by its name in that folder.
    static SceneObject& LoadTemplate(std::string_view name);

private:
    std::unordered_map<std::type_index, Ref<SceneObject>> _templates;
};

} // namespace yard
