#pragma once

#include "engine/reflect/TypeInfo.h"

namespace yard {

class KelpAnalyticsManager;

class LevelService {
public:
    explicit LevelService(KelpAnalyticsManager& analytics) : _analytics(analytics) {}
    static void Describe(TypeBuilder<LevelService>& type);

    /// Removes everything that was spawned, with its debris and decals, forgets the selection and the undo history,
    /// and begins a new microsession.
    void ClearLevel();
    static void ClearDecals();

private:
    KelpAnalyticsManager& _analytics;
};

} // namespace yard
