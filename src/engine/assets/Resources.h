#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/async/Task.h"
#include "engine/reflect/Serializer.h"

namespace yard {

class SceneObject;

/// The content under the asset folders, by path without an extension. A file is read once and kept for the run.
/// A malformed file throws DataError, naming the file and the place in it. Main thread only.
class Resources {
public:
    /// Throws if there is no such file.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(TypeOf<T>(), path));
    }
    /// Null if there is no such file.
    template <class T>
    static std::shared_ptr<T> Find(std::string_view path) {
        return std::static_pointer_cast<T>(Find(TypeOf<T>(), path));
    }
    /// The settings asset named after its class; null if there is none.
    template <class T>
    static std::shared_ptr<T> FindByTypeName() {
        return Find<T>(TypeOf<T>().name);
    }
    /// Everything of that type in a folder and below, in order of path.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : List(TypeOf<T>(), folder)) assets.push_back(Load<T>(path));
        return assets;
    }
    static std::shared_ptr<Asset> Load(const TypeInfo& type, std::string_view path);
    static std::shared_ptr<Asset> Find(const TypeInfo& type, std::string_view path);

    /// An object tree to Instantiate. The same path always gives the same object.
    static SceneObject& LoadTemplate(std::string_view path);
    static SceneObject* FindTemplate(std::string_view path);
    /// A template from JSON text, for tests and tools.
    static SceneObject& ParseTemplate(std::string_view text);

    /// Loads by key in the next frame and counts a reference. The result is null if the key names no such asset.
    static Task<std::shared_ptr<Asset>> Acquire(const TypeInfo& type, std::string key);
    /// Drops one reference; with the last, the cache lets go of the asset.
    static void Release(const Asset& asset);

    /// The file with that name (extension included) in the first asset folder that has it.
    static std::optional<std::filesystem::path> Locate(std::string_view fileName);
    /// The paths of the files below a folder that have the extension, or one that the type loads from.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
    static std::vector<std::string> List(const TypeInfo& type, std::string_view folder);
    /// Parses "<path>.json", uncached.
    static void ReadDocument(Json& json, std::string_view path);
    /// Options for reading content that names assets and templates by path.
    static ReadOptions ContentOptions(std::string source);

private:
    friend class TemplateReader;
    /// Throws if the template is still being read, as it is when it extends itself.
    static SceneObject& LoadFinishedTemplate(std::string_view path);
    static std::shared_ptr<Asset> ReadDescribed(const TypeInfo& type, const std::string& path);
};

} // namespace yard
