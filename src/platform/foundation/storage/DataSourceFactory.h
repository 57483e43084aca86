/*
 * Builds file and key-value data sources for a model class `T`. The public templates fix the form
 * of a source and fetch its storage and serializer through private virtual methods, because a
 * member template cannot itself be virtual. A new implementation therefore overrides only those
 * private methods. The free functions at the end pass an empty identifier, which is turned into
 * the name of the type on the way.
 */
#pragma once

#include "platform/foundation/storage/FileSystemDataSource.h"
#include "platform/foundation/storage/KeyValueDataSource.h"

namespace yard {

/// Makes the usual data sources. An implementation chooses their storages and serializers. An empty identifier stands
/// for the name of the model's class.
class IDataSourceFactory {
public:
    virtual ~IDataSourceFactory() = default;

    /// The roaming file "<identifier>.dat".
    template <typename T>
    std::shared_ptr<DataSource<T>> CreateDefaultDataSource(const std::string& identifier) const {
        // Resolved here and not left to the source, because the path is built from it too. For a
        // class named `Progress`, an empty identifier gives "Progress" and "Progress.dat";
        // unresolved, the path would be just ".dat".
        const std::string name = DataSourceUtilities::IdentifierOrTypeName<T>(identifier);
        return CreateDefaultFileSystemDataSource<T>(name, DataSourceUtilities::GetPathFromIdentifier(name));
    }

    /// Keeps a backup.
    template <typename T>
    std::shared_ptr<FileSystemDataSource<T>> CreateDefaultFileSystemDataSource(
        const std::string& identifier, const std::string& path, StorageScope scope = StorageScope::Roaming) const {
        return std::make_shared<FileSystemDataSource<T>>(identifier, path, NewFileStorage(), NewFileSerializer(),
                                                         scope);
    }

    // The key is not derived from the identifier, and a blank one makes the constructor of
    // `ModelKey` throw `ArgumentNullError`.
    template <typename T>
    std::shared_ptr<KeyValueDataSource<T>> CreateDefaultKeyValueDataSource(const std::string& identifier,
                                                                           const std::string& key) const {
        return std::make_shared<KeyValueDataSource<T>>(identifier, key, NewKeyValueStorage(), NewKeyValueSerializer());
    }

private:
    // None of these may return null, since `ModelFile` and `ModelKey` throw `ArgumentNullError`
    // for a missing part.
    virtual std::shared_ptr<IFileSystemStorage> NewFileStorage() const = 0;
    virtual std::shared_ptr<ISerializer> NewFileSerializer() const = 0;
    virtual std::shared_ptr<IKeyValueStorage> NewKeyValueStorage() const = 0;
    virtual std::shared_ptr<ISerializer> NewKeyValueSerializer() const = 0;
};

/// BSON in the device's files, JSON in the preferences.
class DataSourceFactory final : public IDataSourceFactory {
    std::shared_ptr<IFileSystemStorage> NewFileStorage() const override;
    std::shared_ptr<ISerializer> NewFileSerializer() const override;
    std::shared_ptr<IKeyValueStorage> NewKeyValueStorage() const override;
    std::shared_ptr<ISerializer> NewKeyValueSerializer() const override;
};

/// The same sources, identified by the name of the model's class.
namespace DataSourceFactoryExtensions {

template <typename T>
auto CreateDefaultDataSource(const IDataSourceFactory& factory) {
    return factory.CreateDefaultDataSource<T>({});
}

// Two sources of the same `T` get the same identifier here even when their keys differ, so a
// `DataSourceHub` accepts only the first.
template <typename T>
auto CreateDefaultKeyValueDataSource(const IDataSourceFactory& factory, const std::string& key) {
    return factory.CreateDefaultKeyValueDataSource<T>({}, key);
}

template <typename T>
auto CreateDefaultFileSystemDataSource(const IDataSourceFactory& factory, const std::string& path,
                                       StorageScope scope = StorageScope::Roaming) {
    return factory.CreateDefaultFileSystemDataSource<T>({}, path, scope);
}

} // namespace DataSourceFactoryExtensions
} // namespace yard
