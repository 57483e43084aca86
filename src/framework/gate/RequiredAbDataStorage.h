#pragma once

#include <string>
#include <vector>

#include "framework/ioc/TypeId.h"
#include "framework/singletons/AssetSingleton.h"

namespace yard {

/// Marks a member whose class must be listed in the RequiredAbDataStorage.
struct RequiredAbData {};

/// The A/B records that the service modules need whatever the game registers.
class RequiredAbDataStorage final : public AssetSingleton<RequiredAbDataStorage> {
public:
    std::vector<std::string> requiredAbDataClasses;

    static void Describe(TypeBuilder<RequiredAbDataStorage>& type);

    void AddTestData(const TypeInfo& type);
    void RemoveTestData(const TypeInfo& type);
    /// In list order. A name that no registered class has is logged and left out.
    std::vector<TypeId> GetAllTestDataTypes() const;
};

} // namespace yard
