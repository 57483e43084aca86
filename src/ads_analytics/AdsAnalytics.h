#pragma once

#include "engine/reflect/TypeInfo.h"

namespace yard {

void RegisterAdsAnalyticsTypes(TypeRegistry& registry);
/// Call it once the platform has started, before the first scene.
void StartAdsAnalytics();

} // namespace yard
