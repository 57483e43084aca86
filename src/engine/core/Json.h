#pragma once

// Slow to compile: for .cpp files only. Headers include JsonFwd.h.
#include <nlohmann/json.hpp>

#include "engine/core/JsonFwd.h"
