#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace yard {

/// Which ways up the screen may turn.
struct ScreenRotationFlags {
    bool portrait = false;
    bool portraitUpsideDown = false;
    bool landscapeLeft = false;
    bool landscapeRight = false;

    static void Describe(TypeBuilder<ScreenRotationFlags>& type);
    int AllowedCount() const { return portrait + portraitUpsideDown + landscapeLeft + landscapeRight; }
    bool operator==(const ScreenRotationFlags&) const = default;
};

/// Where the outside services are: the asset "HostSettings", with any member replaced by "settings.json" in the data
/// folder. Each address is a scheme and a host, such as "https://example.org". While one is empty its service gives
/// "no answer" at once and no connection is opened.
class HostSettings final : public Asset {
public:
    static constexpr const char* kOverrideFileName = "settings.json";

    std::string timeServiceUrl;
    std::string storeUrl;
    std::string manifestUrl;
    ScreenRotationFlags autoRotation;

    static void Describe(TypeBuilder<HostSettings>& type);

    /// This run's settings, read on first use; their addresses have no trailing slash.
    static HostSettings& Current();
};

} // namespace yard
