#pragma once

#include "engine/core/DateTime.h"

namespace yard {

/// The time according to the server, which the player cannot set.
class IServerTimeChecker {
public:
    virtual ~IServerTimeChecker() = default;

    virtual DateTime CheckedDate() const = 0;
    virtual DateTime RealUtcTime() const = 0;
};

} // namespace yard
