/*
 * Turns a resource path into a file under the configured asset folders, and that into an asset or
 * template which a per-run cache keeps. A type with a loader attribute makes its asset from the
 * file; one without is read from JSON through reflection, with the documents it extends applied
 * first. Templates go through TemplateReader, which calls back here for the templates and assets
 * that a file names. Described assets and templates enter the cache before their members are read,
 * so that references in a circle meet the entry instead of starting another load.
 */
#include "engine/assets/Resources.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/TemplateReader.h"
#include "engine/async/Wait.h"
#include "engine/core/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Engine.h"

namespace yard {

namespace {

namespace fs = std::filesystem;

// Ends a cycle: a seventeenth document in one chain is taken as a sign that the asset extends
// itself.
constexpr int kLongestExtendsChain = 16;

struct Cache {
    struct Template {
        Ref<SceneObject> object;
        // Stays false while the members are being read, when the object can be referred to but not
        // yet extended.
        bool finished = false;
    };

    /// One file can be loaded as several kinds of asset: a picture as a texture and as a sprite.
    std::multimap<std::string, std::shared_ptr<Asset>, std::less<>> assets;
    // Counts what Acquire handed out; an asset that was merely loaded has no entry.
    std::map<const Asset*, int> acquired;
    std::map<std::string, Template, std::less<>> templates;
};

Cache& TheCache() {
    return PerRun<Cache>();
}

// "Art/Tiles#grass" gives "grass" and "Art/Tiles" gives "Tiles". With neither separator, npos + 1
// wraps to 0 and the whole path is kept.
std::string LastPiece(std::string_view path) {
    return std::string(path.substr(path.find_last_of("/#") + 1));
}

bool IsOfType(const Asset& asset, const TypeInfo& type) {
    return DynamicTypeOf(asset).Is(type);
}

std::string ReadWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> ExtensionsOf(const TypeInfo& type) {
    const auto* loader = type.FindAttribute<AssetLoader>();
    return loader ? loader->extensions : std::vector<std::string>{".json"};
}

// For "Art/Tiles#grass" the file is "Art/Tiles" plus an extension, and "grass" is handed on
// separately. Each extension is tried in all asset folders before the next one, so the order of
// extensions outranks the order of folders.
std::optional<AssetSource> FindSource(const TypeInfo& type, std::string_view path) {
    const std::size_t hash = path.find('#');
    for (const std::string& extension : ExtensionsOf(type)) {
        if (auto file = Resources::Locate(std::string(path.substr(0, hash)) + extension)) {
            return AssetSource{std::string(path), *file, hash == path.npos ? "" : std::string(path.substr(hash + 1))};
        }
    }
    return std::nullopt;
}

/// The documents that make up a described asset, the one it extends first.
std::vector<std::pair<std::string, Json>> ReadExtendsChain(std::string path) {
    std::vector<std::pair<std::string, Json>> chain;
    while (!path.empty()) {
        Json json;
        Resources::ReadDocument(json, path);
        if (!json.is_object()) throw DataError(path + ".json: expected an object");
        if (chain.size() == kLongestExtendsChain) throw DataError(path + ".json#/$extends: it extends itself");
        std::string base = json.value("$extends", "");
        // Hands the current path to the entry and moves on to its base in one step. Inserting at
        // the front puts the base first, so that the extending document is applied after it.
        chain.emplace(chain.begin(), std::exchange(path, std::move(base)) + ".json", std::move(json));
    }
    return chain;
}

} // namespace

void Asset::Describe(TypeBuilder<Asset>& type) {
    type.Attribute(SharedOnCopy{});
}

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
    type.Base<Asset>();
    type.Attribute(AssetLoader{{".txt", ".json", ".csv"}, [](const AssetSource& source) -> std::shared_ptr<Asset> {
                                   auto asset = std::make_shared<TextAsset>();
                                   asset->text = ReadWhole(source.file);
                                   return asset;
                               }});
}

namespace {

bool IsHidden(const fs::path& relative) {
    return std::ranges::find(Engine::Config().hiddenAssets, relative.generic_string()) !=
           Engine::Config().hiddenAssets.end();
}

} // namespace

std::optional<fs::path> Resources::Locate(std::string_view fileName) {
    // Normalizing turns "a/../b" into "b", so a path that still begins with ".." leads out of the
    // asset folder. It also gives hidden names one form to be compared in.
    const fs::path relative = fs::path(fileName).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == ".." || IsHidden(relative)) {
        return std::nullopt;
    }
    // The first folder that has the file wins, so an earlier folder overrides a later one.
    for (const fs::path& folder : Engine::Config().assetFolders) {
        std::error_code missing;
        if (fs::is_regular_file(folder / relative, missing)) return folder / relative;
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    // The set puts the paths in order and merges a file that several asset folders hold.
    std::set<std::string> paths;
    for (const fs::path& root : Engine::Config().assetFolders) {
        // With an error code, a folder that this root lacks gives an empty range instead of an
        // exception.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() != extension || IsHidden(entry.path().lexically_relative(root))) continue;
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> Resources::List(const TypeInfo& type, std::string_view folder) {
    std::set<std::string> paths;
    for (const std::string& extension : ExtensionsOf(type)) {
        for (std::string& path : List(folder, extension)) paths.insert(std::move(path));
    }
    return {paths.begin(), paths.end()};
}

void Resources::ReadDocument(Json& json, std::string_view path) {
    const std::string fileName = std::string(path) + ".json";
    const auto file = Locate(fileName);
    if (!file) throw DataError(fmt::format("{}: no such resource", fileName));
    ParseJson(json, ReadWhole(*file), fileName);
}

ReadOptions Resources::ContentOptions(std::string source) {
    ReadOptions options{.source = std::move(source)};
    // The template may still be in the middle of its own reading; its objects exist by then, which
    // is enough to refer to them.
    options.findReferent = [](std::string_view path, FunctionRef<bool(Object*)> accepts) {
        return FindAccepted(LoadTemplate(path), accepts);
    };
    options.loadAsset = [](std::string_view path, const TypeInfo& type) {
        if (!type.Is(TypeOf<Asset>())) throw std::invalid_argument(type.name + " is not an asset");
        const std::shared_ptr<Asset> asset = Load(type, path);
        // The cast starts from the asset's dynamic type, so it is given the address of the whole
        // object, which dynamic_cast to void* yields. The aliasing pointer carries that address
        // and shares the asset's ownership.
        return DynamicTypeOf(*asset).Cast(std::shared_ptr<void>(asset, dynamic_cast<void*>(asset.get())), type);
    };
    return options;
}

std::shared_ptr<Asset> Resources::Load(const TypeInfo& type, std::string_view path) {
    if (auto asset = Find(type, path)) return asset;
    throw DataError(fmt::format("There is no {} at \"{}\"", type.name, path));
}

std::shared_ptr<Asset> Resources::Find(const TypeInfo& type, std::string_view path) {
    // A cached asset of a derived type also answers a request for its base type.
    for (auto [at, end] = TheCache().assets.equal_range(path); at != end; ++at) {
        if (IsOfType(*at->second, type)) return at->second;
    }
    const auto source = FindSource(type, path);
    if (!source) return nullptr;
    const auto* loader = type.FindAttribute<AssetLoader>();
    if (!loader) return ReadDescribed(type, source->path);

    std::shared_ptr<Asset> asset;
    try {
        asset = loader->load(*source);
    } catch (const std::exception& error) {
        throw DataError(fmt::format("{} ({}): {}", path, source->file.filename().string(), error.what()));
    }
    // Nothing is cached for a null result, so the next request runs the loader again.
    if (!asset) return nullptr;
    asset->_path = path;
    asset->_name = LastPiece(path);
    TheCache().assets.emplace(path, asset);
    return asset;
}

// The last "$type" in the chain wins, so an extending document can choose another type than its
// base; without any, the requested type is made. A known type that does not fit the request gives
// null, which Load turns into an error.
std::shared_ptr<Asset> Resources::ReadDescribed(const TypeInfo& type, const std::string& path) {
    const auto chain = ReadExtendsChain(path);
    const TypeInfo* actual = &type;
    for (const auto& [file, json] : chain) {
        if (json.contains("$type")) actual = TypeRegistry::Global().Find(json.value("$type", ""));
        if (!actual) throw DataError(file + "#/$type: unknown type");
    }
    if (!actual->Is(type)) return nullptr;

    const std::shared_ptr<void> whole = actual->CreateShared();
    // Shares ownership with `whole` but points at the Asset part, which need not sit at the start
    // of the object.
    const std::shared_ptr<Asset> asset(whole, &Required(actual->As<Asset>(whole.get())));
    asset->_path = path;
    asset->_name = LastPiece(path);
    // Cached before it is read, so that assets can refer to each other.
    const auto entry = TheCache().assets.emplace(path, asset);
    try {
        for (const auto& [file, json] : chain) ReadObject(json, *actual, whole.get(), ContentOptions(file));
        asset->OnLoaded();
    } catch (...) {
        // A half-read asset must not answer later requests. Erasing by iterator leaves other
        // assets at the same path in place.
        TheCache().assets.erase(entry);
        throw;
    }
    return asset;
}

SceneObject* Resources::FindTemplate(std::string_view path) {
    auto& templates = TheCache().templates;
    // While Build runs, the entry has no object, so coming back to the path then means that the
    // template extends or contains itself. During Fill the object is there, which lets two
    // templates refer to each other.
    if (const auto cached = templates.find(path); cached != templates.end()) {
        if (!cached->second.object) throw DataError(fmt::format("{}.json: it extends or contains itself", path));
        return cached->second.object;
    }
    if (!Locate(std::string(path) + ".json")) return nullptr;

    Json json;
    ReadDocument(json, path);
    TemplateReader reader(json, std::string(path) + ".json");
    // Added only after the file has parsed, but before Build, so that a nested load of this path
    // meets the check above. Map iterators stay valid while nested loads add their own entries.
    const auto entry = templates.emplace(path, Cache::Template()).first;
    try {
        entry->second.object = reader.Build(LastPiece(path));
        entry->second.object->SetSource(std::string(path));
        reader.Fill();
    } catch (...) {
        templates.erase(entry);
        throw;
    }
    entry->second.finished = true;
    return entry->second.object;
}

SceneObject& Resources::LoadTemplate(std::string_view path) {
    if (SceneObject* found = FindTemplate(path)) return *found;
    throw DataError(fmt::format("There is no template at \"{}\"", path));
}

// A clone takes over what its base holds at that moment, so the base must be filled first. If a
// component of "Door" refers to "Gate" and "Gate" extends "Door", then "Gate" is built during the
// Fill of "Door" and fails here.
SceneObject& Resources::LoadFinishedTemplate(std::string_view path) {
    SceneObject& object = LoadTemplate(path);
    if (!TheCache().templates.find(path)->second.finished) {
        throw DataError(fmt::format("\"{}\" cannot be extended by a template that it refers to", path));
    }
    return object;
}

// Bypasses the template cache, so each call builds a new object.
SceneObject& Resources::ParseTemplate(std::string_view text) {
    Json json;
    ParseJson(json, text, "template");
    TemplateReader reader(json, "template");
    SceneObject& object = reader.Build("Template");
    reader.Fill();
    return object;
}

// `key` is taken by value because it is read a frame later, when the caller's string may be gone.
// `type` is a reference and must still exist then.
Task<std::shared_ptr<Asset>> Resources::Acquire(const TypeInfo& type, std::string key) {
    co_await Wait::NextFrame();
    std::shared_ptr<Asset> asset = Find(type, key);
    if (asset) ++TheCache().acquired[asset.get()];
    co_return asset;
}

void Resources::Release(const Asset& asset) {
    Cache& cache = TheCache();
    const auto count = cache.acquired.find(&asset);
    // An asset without a count was never acquired and stays cached. From a count of 2, the first
    // call leaves 1 and returns; the second reaches 0 and goes on.
    if (count == cache.acquired.end() || --count->second > 0) return;
    cache.acquired.erase(count);
    // Erasing the entry can destroy the asset, so only its address is used here. Anyone who still
    // holds a shared pointer keeps it alive, but the next load makes a new one.
    std::erase_if(cache.assets, [&](const auto& entry) { return entry.second.get() == &asset; });
}

} // namespace yard
