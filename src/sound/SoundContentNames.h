#pragma once

#include <span>

#include "engine/assets/ContentNames.h"

namespace yard {

/// The templates by which the sound managers find content. The sound events themselves are the values of SoundName.
namespace SoundNames {

/// A pooled voice: an audio source that a sound manager plays a clip on.
inline constexpr std::string_view kVoiceTemplate = "Prefabs/AudioSourceWrapper";

} // namespace SoundNames

std::span<const ContentName> SoundContentNames();

} // namespace yard
