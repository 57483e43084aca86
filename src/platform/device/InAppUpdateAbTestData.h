#pragma once

#include <optional>
#include <string>

#include "engine/reflect/TypeInfo.h"
#include "framework/abstraction/IAbTestData.h"

namespace yard {

/// How an A/B manifest asks players to update.
class InAppUpdateAbTestData final : public virtual IAbTestData {
public:
    bool IsSoftUpdateEnabled = false;
    /// Older versions may not be played once this one is in the store. Two to four numbers, such as "1.4.0".
    std::optional<std::string> ForcedUpdateVersion;

    static void Describe(TypeBuilder<InAppUpdateAbTestData>& type);
};

} // namespace yard
