#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/PerRun.h"

namespace yard {

/// What the engine is allowed to report about itself, apart from the game's analytics. Main thread only.
struct EngineReporting {
    bool isAnalyticsEnabled = true;
    /// For the engine's own report of a crash.
    OrderedMap<std::string, std::string> crashMetadata;

    static EngineReporting& Current() { return PerRun<EngineReporting>(); }
};

} // namespace yard
