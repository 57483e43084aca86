#pragma once

#include "engine/assets/Asset.h"
#include "shell/configs/TutorialTypes.h"
#include "shell/steps/StepByStepManager.h"

namespace yard {

struct TutorialData : StepByStepData {
    TutorialType type = TutorialType::None;

    static void Describe(TypeBuilder<TutorialData>& builder);
};

/// The guided tutorials.
class TutorialConfig final : public Asset {
public:
    std::vector<TutorialData> tutorials;

    static void Describe(TypeBuilder<TutorialConfig>& type);

    /// Null if there is none of that type.
    const TutorialData* Find(TutorialType type) const;
};

} // namespace yard
