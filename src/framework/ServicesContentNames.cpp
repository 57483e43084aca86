/*
 * Lists the content that the services look up by name, with the kind of each entry and, where it
 * may be absent, the reason.
 */
#include "framework/ServicesContentNames.h"

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/device/BuildInfo.h"

namespace yard {

std::span<const ContentName> ServicesContentNames() {
    using namespace ServicesNames;
    // Static, because the returned span points into this array and must stay valid after the call.
    static const ContentName names[] = {
        {ContentKind::Template, kCustomGuiTemplate},
        {ContentKind::Asset, BuildInfo::BuildInfoFileResourcePath, &TypeOf<TextAsset>,
         "the machine that makes a build for the stores writes it into that build; a build without it has no build "
         "record"},
    };
    return names;
}

} // namespace yard
