/*
 * Loads a resource whose type is known only from its extension or its contents, and fills at most
 * one of the two fields. Load settles JSON documents first and then asks the registered asset
 * types; NewInstance copies the result member by member where reflection can build a second
 * object.
 */
#include "platform/assets/LinkedObject.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

LinkedObject LoadDocument(const std::string& path) {
    Json document;
    Resources::ReadDocument(document, path);
    // Tested first, so a document with "$type" is an asset even if it also holds "children".
    if (document.contains("$type")) return {.asset = Resources::Find<Asset>(path)};
    const bool isTemplate =
        document.contains("components") || document.contains("children") || document.contains("extends");
    if (isTemplate) return {.sceneObject = Resources::FindTemplate(path)};
    return {.asset = Resources::Find<TextAsset>(path)};
}

} // namespace

LinkedObject LinkedObject::Load(const std::string& resourcePath, const std::string& extension) {
    if (!Resources::Locate(resourcePath + extension)) return {};
    if (extension == ".json") return LoadDocument(resourcePath);
    // The first type that lists the extension wins, so the registry's order would decide between
    // two that claim it.
    for (const TypeInfo* type : TypeRegistry::Global().All()) {
        const auto* loader = type->FindAttribute<AssetLoader>();
        if (loader && std::ranges::count(loader->extensions, extension) > 0) {
            return {.asset = Resources::Find(*type, resourcePath)};
        }
    }
    return {};
}

LinkedObject LinkedObject::NewInstance() const {
    if (sceneObject) return {.sceneObject = Instantiate(*sceneObject)};
    if (const auto* text = dynamic_cast<const TextAsset*>(asset.get())) {
        return {.asset = std::make_shared<TextAsset>(*text)};
    }
    if (!asset || DynamicTypeOf(*asset).FindAttribute<AssetLoader>()) return *this;

    const TypeInfo& type = DynamicTypeOf(*asset);
    const std::shared_ptr<void> copy = type.CreateShared();
    // The cast to void gives the address of the complete object, which can differ from that of its
    // Asset part.
    CopyMembers(type, copy.get(), dynamic_cast<const void*>(asset.get()), [](Object* target) { return target; });
    return {.asset = std::static_pointer_cast<Asset>(type.Cast(copy, TypeOf<Asset>()))};
}

} // namespace yard
