/*
 * Maps each marker type to a plug-in class, opens that class on first use and keeps it for later
 * calls. The mutex guards the table, while calls into the plug-in run outside it.
 */
#include "platform/native/WuxAndroidJavaSingletone.h"

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "framework/scheduler/ThreadDispatcher.h"
#include "host/runtime/HostRuntime.h"

namespace yard {

PluginClassTable& PluginClassTable::Current() {
    return PerRun<PluginClassTable>();
}

void PluginClassTable::RegisterName(const TypeInfo& marker, std::string className, std::string packageName) {
    const std::scoped_lock lock(_mutex);
    Entry& entry = _entries[&marker];
    entry.className = std::move(className);
    entry.packageName = std::move(packageName);
}

HostObjectPtr PluginClassTable::Open(const TypeInfo& marker) {
    const std::scoped_lock lock(_mutex);
    Entry& entry = _entries[&marker];
    if (entry.instance) return entry.instance;

    // With no registered name, the marker `WuxActivity` opens
    // "com.quorkit.WuxActivity.WuxActivity".
    if (entry.className.empty()) entry.packageName = entry.className = marker.name;
    ThreadDispatcher::CheckThreadAttach([&entry] {
        // The instance is stored only after opening succeeds, so a failed attempt is repeated on
        // the next use.
        entry.instance = HostRuntime::OpenClass(fmt::format("com.quorkit.{0}.{1}", entry.packageName, entry.className));
    });
    return entry.instance;
}

HostValue PluginClassTable::Call(const TypeInfo& marker, std::string_view method, const HostArguments& arguments) {
    HostValue result;
    // `Open` has released the mutex by the time the method runs, so a plug-in method that calls
    // back into the table does not deadlock.
    ThreadDispatcher::CheckThreadAttach([&] { result = Open(marker)->Call(method, arguments); });
    return result;
}

} // namespace yard
