#pragma once

#include "platform/foundation/storage/DataSource.h"
#include "platform/foundation/storage/Storages.h"

namespace yard {

enum class DataSourceFileKind { Actual = 0, Backup = 1, Temp = 2 };
enum class DataSourceBackupMode { Disabled = 0, KeepPreviousCopy = 1 };

/// The file of one serialized model. With a backup, "Progress.dat" is written as "Progress_tmp.dat" first, and the
/// state before it stays as "Progress_bak.dat". Without one, every kind of file is the actual file.
class ModelFile {
public:
    /// Throws `ArgumentNullError` for a blank path or a missing storage or serializer. A rooted path has no scope.
    ModelFile(std::string path, std::shared_ptr<IFileSystemStorage> storage, std::shared_ptr<ISerializer> serializer,
              StorageScope scope, DataSourceBackupMode backupMode);

    std::filesystem::path GetAbsolutePath(DataSourceFileKind kind) const;

    bool Exists(DataSourceFileKind kind) const { return storage->FileExists(GetAbsolutePath(kind)); }
    void Delete(DataSourceFileKind kind) const { storage->DeleteFile(GetAbsolutePath(kind)); }
    /// Failures are logged and give none.
    TypedObject Read(DataSourceFileKind kind, const TypeInfo& type) const;

    // These work on all the files together.
    bool Exists() const;
    void Delete() const;
    /// Falls back on the backup.
    TypedObject Load(const TypeInfo& type) const;
    bool Save(const TypedObject& model) const;

    const std::string path;
    const std::shared_ptr<IFileSystemStorage> storage;
    const std::shared_ptr<ISerializer> serializer;
    const StorageScope scope;
    const DataSourceBackupMode backupMode;

private:
    bool KeepsBackup() const;
    const std::filesystem::path& ActualPath() const;
    bool Write(DataSourceFileKind kind, const TypedObject& model) const;
    void CreateFolderOf(const std::filesystem::path& file) const;

    mutable std::filesystem::path _absolutePath;
};

/// Keeps its model in a file.
template <typename T>
class FileSystemDataSource final : public DataSource<T> {
public:
    FileSystemDataSource(std::string identifier, std::string path, std::shared_ptr<IFileSystemStorage> storage,
                         std::shared_ptr<ISerializer> serializer, StorageScope scope = StorageScope::Roaming,
                         DataSourceBackupMode backupMode = DataSourceBackupMode::KeepPreviousCopy)
        : DataSource<T>(std::move(identifier)),
          _file(std::move(path), std::move(storage), std::move(serializer), scope, backupMode) {}
    FileSystemDataSource(std::string path, std::shared_ptr<IFileSystemStorage> storage,
                         std::shared_ptr<ISerializer> serializer, StorageScope scope = StorageScope::Roaming,
                         DataSourceBackupMode backupMode = DataSourceBackupMode::KeepPreviousCopy)
        : FileSystemDataSource({}, std::move(path), std::move(storage), std::move(serializer), scope, backupMode) {}

    const std::string& Path() const { return _file.path; }
    StorageScope Scope() const { return _file.scope; }
    DataSourceBackupMode BackupMode() const { return _file.backupMode; }
    IFileSystemStorage& Storage() const { return *_file.storage; }
    ISerializer& Serializer() const { return *_file.serializer; }
    std::filesystem::path GetAbsolutePath(DataSourceFileKind kind) const { return _file.GetAbsolutePath(kind); }

    bool IsExists() const override { return _file.Exists(); }
    bool Exists(DataSourceFileKind kind) const { return _file.Exists(kind); }
    void Delete() override { _file.Delete(); }
    void Delete(DataSourceFileKind kind) { _file.Delete(kind); }
    /// A copy of what that file holds, or null, which this source does not keep.
    std::shared_ptr<T> Peek(DataSourceFileKind kind) const { return this->Detached(_file.Read(kind, TypeOf<T>())); }

private:
    TypedObject LoadDataModel() override { return _file.Load(TypeOf<T>()); }
    bool SaveDataModel(const std::shared_ptr<T>& model) override { return _file.Save(TypedObject::Of(model)); }

    ModelFile _file;
};

} // namespace yard
