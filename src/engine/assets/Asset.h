#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

/// Shared content, held by shared_ptr: a sprite, a clip, a settings record. A member of such a type is given in JSON
/// as a resource path, or written out in place. A subclass's Describe begins with `type.Base<Asset>()`.
/// Unless the class has an AssetLoader it is read from "<path>.json", where "$type" may name a subclass and "$extends"
/// another file to start from.
class Asset : public Object {
public:
    static void Describe(TypeBuilder<Asset>& type);

    /// The last piece of its path, unless it was renamed.
    const std::string& AssetName() const { return _name; }
    void SetAssetName(std::string name) { _name = std::move(name); }
    /// Empty for one made at run time.
    const std::string& ResourcePath() const { return _path; }

private:
    friend class Resources;
    /// Runs once the members have been read from a file of its own.
    virtual void OnLoaded() {}

    std::string _name;
    std::string _path;
};

struct AssetSource {
    std::string path;           ///< As it was asked for.
    std::filesystem::path file; ///< The file found for it.
    std::string fragment;       ///< What follows a '#' in the path: a piece of the file.
};

/// Attribute of an asset class with a file format of its own. `load` throws on a bad file.
struct AssetLoader {
    std::vector<std::string> extensions; ///< With their dots, in order of preference.
    std::shared_ptr<Asset> (*load)(const AssetSource& source) = nullptr;
};

/// A ".txt", ".json" or ".csv" file as it stands.
class TextAsset final : public Asset {
public:
    std::string text;

    static void Describe(TypeBuilder<TextAsset>& type);
};

} // namespace yard
