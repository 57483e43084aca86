#pragma once

#include <span>
#include <string_view>

namespace yard {

struct TypeInfo;

/// What kind of thing a name that code asks the content for is.
enum class ContentKind {
    Tag,          ///< carried by some object of a template or scene
    Layer,        ///< listed in "Settings/Layers"
    SortingLayer, ///< listed in "Settings/SortingLayers"
    Template,     ///< a template at that resource path
    Asset,        ///< an asset of `type` at that resource path
    Document,     ///< a JSON document at that resource path, read as it is
    Folder,       ///< a folder of resources that holds at least one of `type`
};

/// A name that code compares against or loads by name. Each floor that asks the content for names declares them once,
/// beside their constants, so that a test can see that the content provides every one.
struct ContentName {
    ContentKind kind;
    std::string_view name;
    const TypeInfo& (*type)() = nullptr;
    /// Why no content needs to provide it, for a name that the game is ready for but nothing uses yet.
    std::string_view unusedBecause = {};
};

/// The names by which the engine itself finds content.
namespace EngineNames {

inline constexpr std::string_view kMainCameraTag = "MainCamera";
inline constexpr std::string_view kLayersSettings = "Settings/Layers";
inline constexpr std::string_view kSortingLayersSettings = "Settings/SortingLayers";
inline constexpr std::string_view kPhysicsSettings = "Settings/Physics";
inline constexpr std::string_view kDefaultSortingLayer = "Default";

} // namespace EngineNames

std::span<const ContentName> EngineContentNames();

} // namespace yard
