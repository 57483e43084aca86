/*
 * Builds the host objects that the game reaches by Android and foundation class names. The
 * activity hangs on the player class and opens shared preferences, each backed by a key-value file
 * in the data folder; reads go straight to the store, while edits wait in an editor for its
 * commit. The rotation switch is looked up at each call, but the system's release is read once,
 * when the classes are defined.
 */
#include "host/system/SystemClasses.h"

#include <sys/utsname.h>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Engine.h"
#include "host/runtime/HostRuntime.h"
#include "host/system/HostSystem.h"

namespace yard {
namespace {

/// Gathers changes, and writes them all at once when asked to commit.
HostObjectPtr MakePreferencesEditor(const std::shared_ptr<KeyValueStore>& store) {
    // Shared by the lambdas below, so it lives as long as the editor. One entry per key means the
    // last change wins: "putString" and then "remove" of the same key commits only the removal.
    const auto changes = std::make_shared<std::map<std::string, HostText>>();
    const auto editor = std::make_shared<HostObject>("SharedPreferences.Editor");
    // A null value is kept as an empty optional, which makes it the same as "remove".
    editor->Define("putString", [changes](const std::string& key, const HostText& value) { (*changes)[key] = value; });
    editor->Define("remove", [changes](const std::string& key) { (*changes)[key] = std::nullopt; });
    editor->Define("commit", [changes, store] {
        // The exchange empties the list as it is taken, so a second commit does not apply the same
        // changes again.
        for (const auto& [key, value] : std::exchange(*changes, {})) {
            value ? store->SetString(key, *value) : store->DeleteKey(key);
        }
        return store->Save();
    });
    return editor;
}

// The mode is ignored but has to stay in the signature, because the wrapper compares the number of
// arguments with the parameters.
HostObjectPtr OpenSharedPreferences(const std::string& name, int /*mode*/) {
    // The name becomes a file name in the data folder. One that is refused here gives the caller a
    // null object, not an exception.
    if (!files::IsPlainName(name)) return nullptr;
    const auto store = std::make_shared<KeyValueStore>(Engine::Config().dataFolder / name);
    const auto preferences = std::make_shared<HostObject>("SharedPreferences");
    // The fallback is a plain string, so passing null for it throws `HostCallError`.
    preferences->Define("getString", [store](const std::string& key, const std::string& fallback) {
        return store->GetString(key, fallback);
    });
    preferences->Define("edit", [store] { return MakePreferencesEditor(store); });
    return preferences;
}

HostObjectPtr MakeActivity() {
    const auto activity = std::make_shared<HostObject>("Activity");
    activity->Define("getSharedPreferences", OpenSharedPreferences);
    activity->Define("getContentResolver", [] { return std::make_shared<HostObject>("ContentResolver"); });
    return activity;
}

// The resolver is unused, yet callers must pass an object or null in its place for the arguments
// to match.
int ReadSystemSetting(const HostObjectPtr& /*contentResolver*/, const std::string& name) {
    if (name != "accelerometer_rotation") throw HostCallError("There is no system setting " + name);
    return HostSystem::Current().isAutoRotateSwitchOn ? 1 : 0;
}

std::string SystemRelease() {
    utsname names{};
    return uname(&names) == 0 ? names.release : "";
}

} // namespace

void DefineSystemClasses(HostRuntime& runtime) {
    runtime.DefineClass(HostRuntime::kPlayerClass).SetField("currentActivity", MakeActivity());
    runtime.DefineClass("android.provider.Settings$System").Define("getInt", ReadSystemSetting);
    runtime.DefineClass("android.os.Build$VERSION").SetField("RELEASE", SystemRelease());
}

void DefineFoundationClasses(HostRuntime& runtime) {
    using std::filesystem::absolute;
    // Made absolute so that the paths handed out do not depend on the working directory, even if
    // the data folder is configured as a relative one.
    runtime.DefineClass("org.orrery.foundation.storage.StorageService")
        .Define("getInternalStoragePath", [] { return absolute(Engine::Config().dataFolder).string(); })
        .Define("getCacheStoragePath", [] { return absolute(HostSystem::CacheFolder()).string(); });

    HostObject& appHost = runtime.DefineClass("org.orrery.foundation.apphost.AppHost");
    // The lambda is stored inside the object it refers to, so a plain reference is enough; a
    // shared pointer here would make the object keep itself alive.
    appHost.SetField("isRunning", false).Define("run", [&appHost] { appHost.SetField("isRunning", true); });
}

} // namespace yard
