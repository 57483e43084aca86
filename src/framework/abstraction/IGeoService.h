#pragma once

#include <functional>

namespace yard {

class IStatisticsManager;

/// Finds the player's country and stores it in the statistics.
class IGeoService {
public:
    virtual ~IGeoService() = default;

    virtual void Initialize(IStatisticsManager& statisticsManager, std::function<void(bool)> onComplete) = 0;
};

} // namespace yard
