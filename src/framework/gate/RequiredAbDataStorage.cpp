/*
 * Keeps A/B record classes as a list of full names and turns them into types through the global
 * registry when asked. Because names are stored, an entry can outlive the class it refers to.
 */
#include "framework/gate/RequiredAbDataStorage.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/helpers/ArrayExtension.h"

namespace yard {

void RequiredAbDataStorage::Describe(TypeBuilder<RequiredAbDataStorage>& type) {
    type.Base<Asset>();
    type.Field("requiredAbDataClasses", &RequiredAbDataStorage::requiredAbDataClasses);
}

void RequiredAbDataStorage::AddTestData(const TypeInfo& type) {
    // Adding a class twice leaves one entry, and a new one goes to the end.
    ArrayExtension::AddExclusive(requiredAbDataClasses, type.fullName);
}

void RequiredAbDataStorage::RemoveTestData(const TypeInfo& type) {
    std::erase(requiredAbDataClasses, type.fullName);
}

std::vector<TypeId> RequiredAbDataStorage::GetAllTestDataTypes() const {
    std::vector<TypeId> types;
    for (const std::string& name : requiredAbDataClasses) {
        // An unknown name does not stop the loop, so the result can be shorter than the list.
        if (const TypeId type = TypeRegistry::Global().Find(name)) {
            types.push_back(type);
        } else {
            Log::Error("{} lists the unknown class '{}'", FileName(), name);
        }
    }
    return types;
}

} // namespace yard
