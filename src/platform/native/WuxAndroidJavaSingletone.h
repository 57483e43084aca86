#pragma once

#include <map>
#include <mutex>

#include "engine/reflect/TypeBuilder.h"
#include "host/runtime/HostObject.h"

namespace yard {

/// The plug-in class of each marker type in this run. Use it through `WuxAndroidJavaSingletone`.
class PluginClassTable {
public:
    /// The first use in a run must be on the main thread.
    static PluginClassTable& Current();

    void RegisterName(const TypeInfo& marker, std::string className, std::string packageName);
    HostObjectPtr Open(const TypeInfo& marker);
    HostValue Call(const TypeInfo& marker, std::string_view method, const HostArguments& arguments);

private:
    struct Entry {
        std::string packageName;
        std::string className;
        HostObjectPtr instance;
    };

    std::mutex _mutex;
    std::map<const TypeInfo*, Entry> _entries;
};

/// Static calls, from any thread, into the class of the native plug-in that `Marker` stands for. Unless another name
/// is registered, the marker `Foo` stands for "com.quorkit.Foo.Foo". What the host refuses throws `HostCallError`.
template <typename Marker>
class WuxAndroidJavaSingletone {
public:
    /// Opened on first use.
    static HostObjectPtr Instance() { return PluginClassTable::Current().Open(TypeOf<Marker>()); }

    /// Has no effect on a class that is already open. The package is named like the class unless one is given.
    static void RegisterClassName(const std::string& className, const HostText& packageName = std::nullopt) {
        PluginClassTable::Current().RegisterName(TypeOf<Marker>(), className, packageName.value_or(className));
    }

    template <typename Result = void>
    static Result CallStatic(std::string_view method, const HostArguments& arguments = {}) {
        [[maybe_unused]] const HostValue result = PluginClassTable::Current().Call(TypeOf<Marker>(), method, arguments);
        if constexpr (!std::is_void_v<Result>) return result.As<Result>();
    }
};

} // namespace yard
