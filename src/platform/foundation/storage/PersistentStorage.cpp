/*
 * Reads and writes texts in an Android shared preferences file by calling the host's Java objects.
 * Each call fetches the preferences anew from the current activity, so without an activity `Get`
 * gives an empty text and the changes give false. `Set` and `Remove` share `Commit`, and log the
 * key and the result.
 */
#include "platform/foundation/storage/PersistentStorage.h"

#include "engine/core/Strings.h"
#include "framework/logging/CustomDebug.h"
#include "host/runtime/HostRuntime.h"

namespace yard {
namespace {

constexpr int kPrivateMode = 0;

std::string ReadOrEmpty(const HostObject& preferences, const std::string& key) {
    try {
        // The second argument is what the host returns for an absent key, so a missing value and a
        // stored empty text look the same to the caller.
        return preferences.Call("getString", {key, ""}).As<std::string>();
    } catch (const std::exception&) {
        return {};
    }
}

/// Values identify the player, so they never reach the log.
void LogAccess(const std::string& what, const std::string& key) {
    CustomDebug::Log("Persistent Storage: " + what + " for key " + key);
}

} // namespace

std::string PersistentStorage::Get(const std::string& key) {
    const HostObjectPtr preferences = GetSharedPreferences();
    const std::string value = preferences ? ReadOrEmpty(*preferences, key) : std::string();
    LogAccess("Get", key);
    return value;
}

bool PersistentStorage::Set(const std::string& key, const std::string& value) {
    const bool isCommitted = Commit("putString", {key, value});
    LogAccess("Set with result " + strings::FormatBool(isCommitted), key);
    return isCommitted;
}

bool PersistentStorage::Remove(const std::string& key) {
    const bool isCommitted = Commit("remove", {key});
    LogAccess("Remove with result " + strings::FormatBool(isCommitted), key);
    return isCommitted;
}

HostObjectPtr PersistentStorage::GetSharedPreferences() {
    const HostObjectPtr activity = HostRuntime::CurrentActivity();
    if (!activity) return nullptr;
    return activity->Call("getSharedPreferences", {SharedPreferencesFileName, kPrivateMode}).As<HostObjectPtr>();
}

// Runs one editor method by name, such as "putString" with key and value or "remove" with the key
// alone.
bool PersistentStorage::Commit(std::string_view operation, const HostArguments& arguments) {
    const HostObjectPtr preferences = GetSharedPreferences();
    if (!preferences) return false;
    const auto editor = preferences->Call("edit").As<HostObjectPtr>();
    editor->Call(operation, arguments);
    // The editor only gathers changes until this call. `commit` writes to disk before it returns
    // and reports success, while `apply` would write later and report nothing.
    return editor->Call("commit").As<bool>();
}

} // namespace yard
