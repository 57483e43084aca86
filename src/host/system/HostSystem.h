#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "host/HostSettings.h"

namespace yard {

/// The device and the app's place on it.
class HostSystem {
public:
    using AdvertisingIdCallback = std::function<void(const std::string& id, bool mayTrack, const std::string& error)>;

    static constexpr const char* kApplicationIdentifier = "org.tumbleyard.game";

    HostSystem();
    static HostSystem& Current();

    /// Read-only files that ship with the game and are read as they stand.
    static std::filesystem::path StreamingAssetsFolder();
    /// The folder of all shipped content, which holds the one above.
    static std::filesystem::path PackageFolder();
    /// For files that may be thrown away at any time.
    static std::filesystem::path CacheFolder();

    /// Both are made at random once per installation; neither tells anything about the machine.
    static std::string UniqueDeviceId();
    static std::string AdvertisingId();
    /// Answers in a later frame. False, and no answer, where the system does not offer the request.
    bool RequestAdvertisingId(AdvertisingIdCallback callback) const;

    /// Shows a web address in the player's browser, without waiting for it. Any other kind of address is ignored.
    /// A simulated run only raises `urlOpened`.
    void OpenUrl(const std::string& url);

    Event<const std::string&> urlOpened;
    /// The orientations that the screen may turn to right now.
    ScreenRotationFlags autoRotation;
    /// The player's rotation switch in the system settings.
    bool isAutoRotateSwitchOn = true;
    bool offersAdvertisingIdRequest = true;
};

} // namespace yard
