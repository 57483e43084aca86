#pragma once

// The everyday helpers of namespace Utils. Those for text, files, the web and dialogs are in UtilsData.h,
// UtilsWeb.h and UtilsDialogs.h.

#include "world/utils/UtilsExchange.h"
#include "world/utils/UtilsMath.h"
#include "world/utils/UtilsObjects.h"
#include "world/utils/UtilsPhysics.h"
