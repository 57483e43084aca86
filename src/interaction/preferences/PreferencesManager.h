#pragma once

#include <string_view>

#include "catalogue/GameContentNames.h"
#include "engine/core/PerRun.h"
#include "engine/inject/ILoopEntry.h"
#include "interaction/preferences/Preferences.h"

namespace yard {

class KeyValueStore;

/// Holds the live preferences, and reads them anew whenever the sandbox starts. Nothing writes them back.
class PreferencesManager final : public ILoopEntry {
public:
    static constexpr std::string_view kPath = GameAssets::GamePreferences;

    /// The defaults until the first sandbox has started. Read it at the moment of use.
    static Preferences& Current() { return PerRun<Preferences>(); }

    /// Falls back on the key-value store when the resource cannot be read.
    void Initialize() override;
    static Preferences ReadLegacyStore();
    /// The settings that older versions of the game kept in a key-value store.
    static Preferences ReadLegacyStore(const KeyValueStore& store);
};

} // namespace yard
