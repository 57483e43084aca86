#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"

namespace yard {

/// Who and what this device is, for analytics and attribution.
class DeviceInfo {
public:
    static constexpr const char* DefaultAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* DeviceIdKey = "deviceIdKey";
    /// Not a secret. Changing it would give every player who clears the preferences a different identifier.
    static constexpr const char* DeviceIdHashSalt = "k7q2m9x4t1b8w5z3r6c0n2v8h4j7d1ys";

    /// The host's identifier of this installation, unsalted.
    static std::string UUID();
    static std::string OperationSystemVersion();

    /// Calls back before it returns, with the stored identifier or else a new one of 40 hexadecimal digits.
    static void RequestDeviceId(const std::function<void(const std::string&)>& callback);
    /// `delay` is the milliseconds between looks for an answer that is not immediate.
    static Task<std::string> RequestDeviceIdAsync(int delay = 250);
};

} // namespace yard
