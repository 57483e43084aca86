/*
 * Lists the template of the editor's advert canvas in a static array, so the returned span stays
 * valid after the call.
 */
#include "ads_analytics/AdsContentNames.h"

#include "ads_analytics/ads/EditorAdvertising.h"

namespace yard {

std::span<const ContentName> AdsContentNames() {
    static const ContentName names[] = {{ContentKind::Template, AdvertisingEditorCanvas::kTemplate}};
    return names;
}

} // namespace yard
