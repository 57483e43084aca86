/*
 * Passes plain texts by key to a backend, by default the preferences, so that callers need not
 * know where the texts are kept.
 */
#include "framework/state/StorageUtility.h"

#include "engine/core/PerRun.h"
#include "framework/state/CustomPlayerPrefs.h"

namespace yard {

std::string AndroidPreferencesStorage::Load(const std::string& key) {
    return CustomPlayerPrefs::GetString(key);
}

void AndroidPreferencesStorage::Save(const std::string& key, const std::string& value) {
    CustomPlayerPrefs::SetString(key, value);
}

void AndroidPreferencesStorage::Remove(const std::string& key) {
    CustomPlayerPrefs::DeleteKey(key);
}

StorageUtility::StorageUtility(std::unique_ptr<IStorage> backend) : _concreteStorage(std::move(backend)) {
    // Done in the constructor, so that no Load or Save can come before it. The backend must not be
    // null.
    _concreteStorage->Initialize();
}

StorageUtility& StorageUtility::Instance() {
    return PerRun<StorageUtility>();
}

} // namespace yard
