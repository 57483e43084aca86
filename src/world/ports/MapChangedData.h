#pragma once

#include "engine/core/Ref.h"

namespace yard {

class SceneObject;

/// Published on the message bus after every change of map.
struct MapChangedData {
    Ref<SceneObject> mapObject;
};

} // namespace yard
