#include "framework/init_queue/InitializationStatus.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void Describe(EnumBuilder<InitializationStatus>& type) {
    type.Names({"None", "Success", "Failed", "Warning", "Skipped"});
}

} // namespace yard
