#pragma once

#include <string_view>

#include "engine/render/PropertyBlock.h"

namespace yard {

namespace ShaderProperties {

/// The same name always gives the same id. Keep it in a constant where it is used every frame.
inline PropertyId Get(std::string_view name) {
    return PropertyId(name);
}

} // namespace ShaderProperties

} // namespace yard
