/*
 * Describes the tutorial data for reflection and looks tutorials up by type.
 */
#include "shell/tutorial/TutorialConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void TutorialData::Describe(TypeBuilder<TutorialData>& builder) {
    builder.Base<StepByStepData>();
    builder.Field("Type", &TutorialData::type);
}

void TutorialConfig::Describe(TypeBuilder<TutorialConfig>& type) {
    type.Base<Asset>();
    type.Field("Tutorials", &TutorialConfig::tutorials);
}

const TutorialData* TutorialConfig::Find(TutorialType type) const {
    // Gives the first match if a type is repeated. The result points into `tutorials`, so changing
    // that vector can invalidate it.
    const auto found = std::ranges::find(tutorials, type, &TutorialData::type);
    return found == tutorials.end() ? nullptr : &*found;
}

} // namespace yard
