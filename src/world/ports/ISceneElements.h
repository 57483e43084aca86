#pragma once

#include <string_view>

namespace yard {

class SceneObject;

/// The fixed objects of the sandbox's scene, by name: "GameTool", "Objects".
class ISceneElements {
public:
    virtual ~ISceneElements() = default;

    /// Throws if there is none.
    virtual SceneObject& GetElement(std::string_view name) const = 0;
};

} // namespace yard
