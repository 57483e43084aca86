#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "framework/init_queue/IInitializableService.h"

namespace yard {

/// The device's resettable identifier for advertising.
class IAdvertisingIdentifier {
public:
    virtual ~IAdvertisingIdentifier() = default;

    /// The callback is optional.
    virtual void GetAdvertisingIdentifier(std::function<void(const std::string&)> callback,
                                          bool shouldResetCachedId = false) = 0;
    virtual Task<std::string> GetAdvertisingIdentifierAsync(int delayMilliseconds = 250,
                                                            bool shouldResetCachedId = false) = 0;
};

/// Supplies the identifier in builds for the store of this name.
class IHuaweiServices : public IInitializableService {
public:
    virtual std::string GetAdvertisingIdentifier() = 0;
};

} // namespace yard
