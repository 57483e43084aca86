/*
 * Implements file storage on the standard filesystem library, and key-value storage on the
 * engine's preferences or a plain map. Scope folders come from the running storage service, while
 * the other file methods take their paths as given, so callers join root and name themselves. The
 * existence checks answer false on an error, where deleting, copying and moving throw.
 */
#include "platform/foundation/storage/Storages.h"

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "platform/foundation/io/FileStream.h"
#include "platform/foundation/storage/StorageService.h"

namespace yard {

namespace fs = std::filesystem;

fs::path CommonFileSystemStorage::GetRootPath(StorageScope scope) const {
    return RunningStorageService().GetScopeLocation(scope);
}

bool CommonFileSystemStorage::FileExists(const Path& path) const {
    // With an error code the check does not throw, so a path that cannot be examined also gives
    // false.
    std::error_code countsAsMissing;
    return fs::is_regular_file(path, countsAsMissing);
}

std::unique_ptr<ByteStream> CommonFileSystemStorage::CreateFile(const Path& path) {
    return std::make_unique<FileStream>(path, FileStream::Mode::Create);
}

std::unique_ptr<ByteStream> CommonFileSystemStorage::OpenFile(const Path& path) {
    return std::make_unique<FileStream>(path, FileStream::Mode::Read);
}

void CommonFileSystemStorage::DeleteFile(const Path& path) {
    fs::remove(path);
}

void CommonFileSystemStorage::CopyFile(const Path& source, const Path& destination) {
    // With no option set, an existing destination is an error rather than being skipped or
    // overwritten.
    fs::copy_file(source, destination, fs::copy_options::none);
}

void CommonFileSystemStorage::MoveFile(const Path& source, const Path& destination) {
    // A plain rename would replace it silently.
    if (fs::exists(destination)) {
        throw fs::filesystem_error("cannot move", source, destination, std::make_error_code(std::errc::file_exists));
    }
    fs::rename(source, destination);
}

bool CommonFileSystemStorage::DirectoryExists(const Path& path) const {
    std::error_code countsAsMissing;
    return fs::is_directory(path, countsAsMissing);
}

void CommonFileSystemStorage::CreateDirectory(const Path& path) {
    // A directory that already exists is no error.
    fs::create_directories(path);
}

void CommonFileSystemStorage::DeleteDirectory(const Path& path) {
    fs::remove_all(path);
}

std::optional<std::string> PreferencesStorage::TryGetValue(const std::string& key) const {
    const KeyValueStore& store = KeyValueStore::Main();
    // Asking HasKey first keeps an absent key apart from a stored empty text.
    return store.HasKey(key) ? std::optional(store.GetString(key)) : std::nullopt;
}

void PreferencesStorage::Set(const std::string& key, const std::string& value) {
    KeyValueStore::Main().SetString(key, value);
}

bool PreferencesStorage::Remove(const std::string& key) {
    // Looked up before deleting, since afterwards the answer would be lost.
    const bool wasThere = ContainsKey(key);
    if (wasThere) KeyValueStore::Main().DeleteKey(key);
    return wasThere;
}

void PreferencesStorage::Save() {
    if (!KeyValueStore::Main().Save()) throw files::Error("The preferences cannot be written");
}

std::optional<std::string> InMemoryKeyValueStorage::TryGetValue(const std::string& key) const {
    // A find leaves the map as it is, whereas the map's operator[] would insert an empty value for
    // an absent key.
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

} // namespace yard
