#pragma once

#include "platform/foundation/storage/DataSource.h"
#include "platform/foundation/storage/Storages.h"

namespace yard {

/// One key of a storage that holds a serialized model. Failures are logged and give none or false.
class ModelKey {
public:
    /// Throws `ArgumentNullError` for a blank key or a missing storage or serializer.
    ModelKey(std::string key, std::shared_ptr<IKeyValueStorage> storage, std::shared_ptr<ISerializer> serializer);

    TypedObject Read(const TypeInfo& type) const;
    bool Write(const TypedObject& model) const;

    const std::string key;
    const std::shared_ptr<IKeyValueStorage> storage;
    const std::shared_ptr<ISerializer> serializer;
};

/// Keeps its model as text under one key.
template <typename T>
class KeyValueDataSource final : public DataSource<T> {
public:
    KeyValueDataSource(std::string identifier, std::string key, std::shared_ptr<IKeyValueStorage> storage,
                       std::shared_ptr<ISerializer> serializer)
        : DataSource<T>(std::move(identifier)), _place(std::move(key), std::move(storage), std::move(serializer)) {}
    KeyValueDataSource(std::string key, std::shared_ptr<IKeyValueStorage> storage,
                       std::shared_ptr<ISerializer> serializer)
        : KeyValueDataSource({}, std::move(key), std::move(storage), std::move(serializer)) {}

    const std::string& Key() const { return _place.key; }
    IKeyValueStorage& Storage() const { return *_place.storage; }
    ISerializer& Serializer() const { return *_place.serializer; }

    bool IsExists() const override { return Storage().ContainsKey(Key()); }
    void Delete() override { Storage().Remove(Key()); }
    /// A copy of what is stored, or null, which this source does not keep.
    std::shared_ptr<T> Peek() const { return this->Detached(_place.Read(TypeOf<T>())); }

private:
    TypedObject LoadDataModel() override { return _place.Read(TypeOf<T>()); }
    bool SaveDataModel(const std::shared_ptr<T>& model) override { return _place.Write(TypedObject::Of(model)); }

    ModelKey _place;
};

} // namespace yard
