/*
 * Builds the list of menu templates and one settings asset once, on the first call, and returns a
 * view of it.
 */
#include "devmenu/DevMenuContentNames.h"

#include <string>
#include <vector>

#include "devmenu/older/OlderViews.h"
#include "devmenu/schemes/ColorScheme.h"
#include "devmenu/widgets/WidgetsConfigStorage.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

std::span<const ContentName> DevMenuContentNames() {
    // Static, so the joined path strings live as long as the entries made from them; a local
    // vector would be gone after the first call.
    static const std::vector<std::string> widgetPaths = [] {
        std::vector<std::string> paths;
        for (const std::string_view name : DevMenuWidgets::kAll)
            paths.push_back(std::string(WidgetsConfigStorage::kFolder) + std::string(name));
        return paths;
    }();
    static const std::vector<ContentName> names = [] {
        std::vector<ContentName> all{
            {ContentKind::Template, WidgetsConfigStorage::kMenuTemplate},
            {ContentKind::Template, DevCanvas::TemplatePath},
            {ContentKind::Asset, schemes::ColorSchemeManager::ResourcePath, &TypeOf<schemes::ColorSchemeManager>},
        };
        for (const std::string& path : widgetPaths) all.push_back({ContentKind::Template, path});
        return all;
    }();
    // The span stays valid because the vector is static and is not changed again.
    return names;
}

} // namespace yard
