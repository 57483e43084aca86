/*
 * Gives the sound tests their common base: the framework and sound types are registered before a
 * derived fixture's own members are built, and helpers make silent clips and load JSON assets.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "framework/Framework.h"
#include "sound/SoundTypes.h"
#include "support/EngineTest.h"

namespace yard {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SoundTest : public EngineTest {
protected:
    /// Half a second long.
    static constexpr const char* kBeep = "Audio/Machines/heart_monitor_loop";

    SoundTest() {
        RegisterFrameworkTypes(TypeRegistry::Global());
        RegisterSoundTypes(TypeRegistry::Global());
    }

    static std::shared_ptr<AudioClip> Silence(float seconds) {
        // One sample per millisecond: 0.004 s gives four.
        return AudioClip::FromWaveform("silence", {std::vector<std::int16_t>(RoundToInt(seconds * 1000)), 1000});
    }

    template <class T>
    std::shared_ptr<T> LoadJson(const std::string& path, const std::string& json) {
        WriteAsset(path + ".json", json);
        return Resources::Load<T>(path);
    }
};

} // namespace yard
