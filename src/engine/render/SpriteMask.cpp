/*
 * Lists the mask in the run's RenderScene from the time it is enabled until it is disabled, and
 * describes its two fields for reflection.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/PerRun.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderScene.h"

namespace yard {

void SpriteMask::Describe(TypeBuilder<SpriteMask>& type) {
    type.Field("sprite", &SpriteMask::sprite);
    type.Field("alphaCutoff", &SpriteMask::alphaCutoff);
}

void SpriteMask::OnEnable() {
    PerRun<RenderScene>().masks.push_back(this);
}

void SpriteMask::OnDisable() {
    std::erase(PerRun<RenderScene>().masks, this);
}

} // namespace yard
