#pragma once

#include "platform/native/WuxAndroidJavaSingletone.h"

namespace yard {

/// Selects the plug-in's class of small helpers.
struct Utilities {};

using UtilitiesPlugin = WuxAndroidJavaSingletone<Utilities>;

} // namespace yard
