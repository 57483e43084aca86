#pragma once

#include <map>
#include <string>
#include <vector>

#include "sound/IAudioSourceWrapper.h"

namespace yard {

// What a sound manager owns and its collaborators share.
using SoundConfigMap = std::map<std::string, std::shared_ptr<ISoundConfig>>;
using SoundLimitMap = std::map<std::string, int>; ///< The most voices of a key.
using VoiceList = std::vector<SoundVoice>;

} // namespace yard
