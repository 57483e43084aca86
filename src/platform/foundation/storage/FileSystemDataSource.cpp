/*
 * Stores one serialized model in a file, by default with a temporary and a backup file beside it.
 * `Save` writes the temporary file first and then renames, so that a failed write leaves the
 * earlier files alone, and `Load` turns to the backup when the actual file yields no model. `Read`
 * and `Write` do the work on a single file and turn exceptions from storage and serializer into
 * log entries. The paths all derive from `ActualPath`, which is worked out once and then kept.
 */
#include "platform/foundation/storage/FileSystemDataSource.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "framework/helpers/Errors.h"
#include "platform/foundation/io/ByteStream.h"
#include "platform/foundation/storage/SerializerBridge.h"

namespace yard {
namespace {

namespace fs = std::filesystem;
using enum DataSourceFileKind;

// Puts the suffix before the extension: "saves/Progress.dat" with "bak" becomes
// "saves/Progress_bak.dat", and "Progress" without an extension becomes "Progress_bak".
// `replace_extension` changes its path in place, hence the copy.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fmt::format("{0}_{1}{2}", fs::path(file).replace_extension().string(), suffix, file.extension().string());
}

void LogFailure(const std::exception& error, const fs::path& file, std::string_view ioAction,
                std::string_view conversionAction) {
    // The type of the error picks the wording: while loading, a file error reads "Failed to load
    // file", and anything else "Failed to deserialize object from file".
    const bool isIo = dynamic_cast<const files::Error*>(&error) || dynamic_cast<const fs::filesystem_error*>(&error);
    Log::Error("Failed to {} file '{}'. See below for details.", isIo ? ioAction : conversionAction, file.string());
    Log::Exception(error);
}

void LogUnsupported(const ISerializer& serializer) {
    Log::Error("Unsupported serializer type: {}", SerializerBridge::NameOf(serializer));
}

} // namespace

ModelFile::ModelFile(std::string filePath, std::shared_ptr<IFileSystemStorage> fileStorage,
                     std::shared_ptr<ISerializer> modelSerializer, StorageScope fileScope, DataSourceBackupMode mode)
    : path(std::move(filePath)),
      storage(std::move(fileStorage)),
      serializer(std::move(modelSerializer)),
      scope(fs::path(path).is_absolute() ? StorageScope::Undefined : fileScope),
      backupMode(mode) {
    // These checks read the members, because the parameters have been moved from.
    if (strings::IsBlank(path)) throw ArgumentNullError("path");
    if (!storage) throw ArgumentNullError("storage");
    if (!serializer) throw ArgumentNullError("serializer");
}

fs::path ModelFile::GetAbsolutePath(DataSourceFileKind kind) const {
    // Without a backup the three kinds share one path, so deleting the "backup" would delete the
    // model itself. That is why `Delete` and `Save` ask `KeepsBackup` before they touch the other
    // kinds.
    if (!KeepsBackup()) return ActualPath();
    switch (kind) {
        case Actual: return ActualPath();
        case Backup: return WithSuffix(ActualPath(), "bak");
        case Temp: return WithSuffix(ActualPath(), "tmp");
    }
    throw NotSupportedError(fmt::format("File kind '{0}' is not supported.", static_cast<int>(kind)));
}

bool ModelFile::Exists() const {
    return Exists(Actual) || (KeepsBackup() && Exists(Backup));
}

void ModelFile::Delete() const {
    if (KeepsBackup()) Delete(Temp);
    Delete(Actual);
    if (KeepsBackup()) Delete(Backup);
}

TypedObject ModelFile::Load(const TypeInfo& type) const {
    const TypedObject model = Read(Actual, type);
    // An actual file that is missing, unreadable or holds no object leads to the backup. If that
    // gives nothing either, the result is empty and `DataSource::Load` makes a new model.
    return model || !KeepsBackup() ? model : Read(Backup, type);
}

bool ModelFile::Save(const TypedObject& model) const {
    if (!KeepsBackup()) return Write(Actual, model);
    // Stops before the actual file and the backup have been touched.
    if (!Write(Temp, model)) return false;
    // The order matters: the old backup goes only while the actual file is still there, and the
    // actual file then becomes the backup. Between any two steps one of them exists for `Load` to
    // find. On a first save there is no actual file, and a backup that is already there stays.
    if (Exists(Actual)) {
        Delete(Backup);
        storage->MoveFile(ActualPath(), GetAbsolutePath(Backup));
    }
    storage->MoveFile(GetAbsolutePath(Temp), ActualPath());
    return true;
}

TypedObject ModelFile::Read(DataSourceFileKind kind, const TypeInfo& type) const {
    const fs::path file = GetAbsolutePath(kind);
    try {
        // A missing file is the normal case before the first save, so it is not logged.
        if (!storage->FileExists(file)) return {};
        const std::unique_ptr<ByteStream> stream = storage->OpenFile(file);
        std::optional<TypedObject> model;
        stream->UseAndClose([&] { model = SerializerBridge::FromStream(*serializer, *stream, type); });
        // An empty optional means that the serializer is of neither supported kind. A deserialized
        // null is a filled optional with an empty object, and is returned as such.
        if (model) return *model;
        LogUnsupported(*serializer);
    } catch (const std::exception& error) {
        LogFailure(error, file, "load", "deserialize object from");
    }
    return {};
}

bool ModelFile::Write(DataSourceFileKind kind, const TypedObject& model) const {
    const fs::path file = GetAbsolutePath(kind);
    try {
        // Must come before `CreateFile`, as the folder may not exist yet on a first save.
        CreateFolderOf(file);
        const std::unique_ptr<ByteStream> stream = storage->CreateFile(file);
        bool isWritten = false;
        stream->UseAndClose([&] { isWritten = SerializerBridge::ToStream(*serializer, *stream, model); });
        if (isWritten) return true;
        LogUnsupported(*serializer);
    } catch (const std::exception& error) {
        LogFailure(error, file, "save", "serialize object to");
    }
    return false;
}

void ModelFile::CreateFolderOf(const fs::path& file) const {
    // A storage without folders fails this cast and needs none made. A bare file name has no
    // parent path and is skipped as well.
    auto* folders = dynamic_cast<IHierarchicalFileSystemStorage*>(storage.get());
    if (folders && file.has_parent_path() && !folders->DirectoryExists(file.parent_path())) {
        folders->CreateDirectory(file.parent_path());
    }
}

bool ModelFile::KeepsBackup() const {
    switch (backupMode) {
        case DataSourceBackupMode::Disabled: return false;
        case DataSourceBackupMode::KeepPreviousCopy: return true;
    }
    throw NotSupportedError(fmt::format("Backup mode '{0}' is not supported.", static_cast<int>(backupMode)));
}

const fs::path& ModelFile::ActualPath() const {
    // The path is never blank, so an empty cache can only mean that it has not been worked out
    // yet. A root that changes later is not picked up.
    if (_absolutePath.empty()) {
        _absolutePath = scope == StorageScope::Undefined ? fs::path(path) : storage->GetRootPath(scope) / path;
    }
    return _absolutePath;
}

} // namespace yard
