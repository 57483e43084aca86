#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace yard {

class Asset;
class SceneObject;

/// A resource of any type: an object tree, an asset, or nothing.
struct LinkedObject {
    Ref<SceneObject> sceneObject;
    std::shared_ptr<Asset> asset;

    /// The type follows from the file's extension (with its dot), and for ".json" from what the file holds. Nothing
    /// when there is no such resource.
    static LinkedObject Load(const std::string& resourcePath, const std::string& extension);

    explicit operator bool() const { return sceneObject || asset; }
    /// A copy of its own for the caller. An asset that only a file can make, such as a texture, is shared instead.
    LinkedObject NewInstance() const;
};

} // namespace yard
