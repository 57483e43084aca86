/*
 * Lists the template the sound code needs; the static array keeps the returned span valid.
 */
#include "sound/SoundContentNames.h"

namespace yard {

std::span<const ContentName> SoundContentNames() {
    static const ContentName names[] = {{ContentKind::Template, SoundNames::kVoiceTemplate}};
    return names;
}

} // namespace yard
