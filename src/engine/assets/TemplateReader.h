#pragma once

#include "engine/reflect/Serializer.h"
#include "engine/scene/SceneObject.h"

namespace yard {

/// Builds a sleeping object tree from JSON (docs/engine.md gives the format). It works in two passes, so that a
/// member can refer to any object of the file, and files can refer to each other.
class TemplateReader {
public:
    /// The tree of a scene file: a holder whose children are the scene's roots. The caller discards it.
    static SceneObject& ReadScene(const std::string& path);

    /// `json` must outlive the reader. `source` is named in errors.
    TemplateReader(const Json& json, std::string source);
    /// Makes the objects and their components.
    SceneObject& Build(std::string name);
    /// Reads the members of the components.
    void Fill();

private:
    struct Pending {
        Ref<Component> component;
        const Json* json;
        std::string pointer;
    };

    SceneObject& NewNode(const Json& json, std::string name, Transform* parent, const std::string& pointer);
    void ReadNode(const Json& json, SceneObject& object, const std::string& pointer);
    void ReadComponents(const Json& json, SceneObject& object, const std::string& pointer);
    void ReadChildren(const Json& json, SceneObject& object, const std::string& pointer);
    Object* FindLocal(std::string_view text, const Component& asker, FunctionRef<bool(Object*)> accepts) const;
    void At(const std::string& pointer, FunctionRef<void()> read) const;

    const Json& _json;
    std::string _source;
    Ref<SceneObject> _root;
    std::vector<Pending> _pending;
};

/// The object itself or the first of its components that `accepts` takes.
Object* FindAccepted(SceneObject& object, FunctionRef<bool(Object*)> accepts);
/// "BoxCollider" or "BoxCollider#2": the first or second component of that class or of one derived from it.
Component* FindComponentByKey(const SceneObject& object, std::string_view key);

} // namespace yard
