#pragma once

#include <string>

#include "host/runtime/HostValue.h"

namespace yard {

/// Texts by key in a file of the host's own, which outlives a wipe of the game's preferences. Nothing is cached, and
/// every change is on disk when the call returns.
class PersistentStorage {
public:
    static constexpr const char* SharedPreferencesFileName = "persistent_storage";

    /// Empty when nothing is stored or it cannot be read.
    static std::string Get(const std::string& key);
    /// These two tell whether the change was committed.
    static bool Set(const std::string& key, const std::string& value);
    static bool Remove(const std::string& key);

private:
    static HostObjectPtr GetSharedPreferences();
    static bool Commit(std::string_view operation, const HostArguments& arguments);
};

} // namespace yard
