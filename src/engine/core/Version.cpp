/*
 * Returns the version text that the build supplies as the macro TUMBLEYARD_VERSION.
 */
#include "engine/core/Version.h"

namespace yard {

std::string_view ProgramVersion() {
    return TUMBLEYARD_VERSION;
}

} // namespace yard
