#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace yard {

class ByteStream;

/// Where a file lives: with the player's synchronised data, on this device only, or among files that may vanish.
enum class StorageScope { Undefined = 0, Roaming = 1, Local = 2, Cache = 3 };

class IFileSystemStorage {
public:
    using Path = std::filesystem::path;

    virtual ~IFileSystemStorage() = default;

    virtual Path GetRootPath(StorageScope scope) const = 0;
    virtual bool FileExists(const Path& path) const = 0;
    /// Empties an existing file.
    virtual std::unique_ptr<ByteStream> CreateFile(const Path& path) = 0;
    /// For reading only.
    virtual std::unique_ptr<ByteStream> OpenFile(const Path& path) = 0;
    /// A missing file is no error.
    virtual void DeleteFile(const Path& path) = 0;
    /// These two fail when the destination exists.
    virtual void CopyFile(const Path& source, const Path& destination) = 0;
    virtual void MoveFile(const Path& source, const Path& destination) = 0;
};

class IHierarchicalFileSystemStorage {
public:
    virtual ~IHierarchicalFileSystemStorage() = default;

    virtual bool DirectoryExists(const std::filesystem::path& path) const = 0;
    /// With any missing parents.
    virtual void CreateDirectory(const std::filesystem::path& path) = 0;
    /// With everything in it.
    virtual void DeleteDirectory(const std::filesystem::path& path) = 0;
};

/// The device's files. Its root paths are those of the running app host's storage service.
class CommonFileSystemStorage : public IFileSystemStorage, public IHierarchicalFileSystemStorage {
public:
    Path GetRootPath(StorageScope scope) const override;
    bool FileExists(const Path& path) const override;
    std::unique_ptr<ByteStream> CreateFile(const Path& path) override;
    std::unique_ptr<ByteStream> OpenFile(const Path& path) override;
    void DeleteFile(const Path& path) override;
    void CopyFile(const Path& source, const Path& destination) override;
    void MoveFile(const Path& source, const Path& destination) override;
    bool DirectoryExists(const Path& path) const override;
    void CreateDirectory(const Path& path) override;
    void DeleteDirectory(const Path& path) override;
};

class IKeyValueStorage {
public:
    virtual ~IKeyValueStorage() = default;

    virtual std::optional<std::string> TryGetValue(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    /// Tells whether the key was there.
    virtual bool Remove(const std::string& key) = 0;
    virtual void Save() = 0;

    bool ContainsKey(const std::string& key) const { return TryGetValue(key).has_value(); }
    /// Empty for an absent key.
    std::string operator[](const std::string& key) const { return TryGetValue(key).value_or(""); }
};

/// The game's preferences.
class PreferencesStorage final : public IKeyValueStorage {
public:
    std::optional<std::string> TryGetValue(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;
    bool Remove(const std::string& key) override;
    /// Throws `files::Error` when the preferences cannot be written.
    void Save() override;
};

class InMemoryKeyValueStorage final : public IKeyValueStorage {
public:
    std::optional<std::string> TryGetValue(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override { _values[key] = value; }
    bool Remove(const std::string& key) override { return _values.erase(key) > 0; }
    void Save() override {}

private:
    std::map<std::string, std::string> _values;
};

} // namespace yard
