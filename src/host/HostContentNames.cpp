/*
 * Lists the host's templates and documents with their kinds; a name added to the header appears
 * here only when entered in this table too.
 */
#include "host/HostContentNames.h"

namespace yard {

std::span<const ContentName> HostContentNames() {
    using namespace HostNames;
    // Static, because the returned span only points at the array.
    static const ContentName names[] = {
        {ContentKind::Template, kDialogView},    {ContentKind::Template, kToastView},
        {ContentKind::Template, kAdvertOverlay}, {ContentKind::Template, kBannerStrip},
        {ContentKind::Document, kGameServices},
    };
    return names;
}

} // namespace yard
