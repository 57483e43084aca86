#pragma once

#include <memory>
#include <string>

namespace yard {

/// Where StorageUtility keeps its texts.
class IStorage {
public:
    virtual ~IStorage() = default;

    virtual void Initialize() = 0;
    /// Empty when the key is absent.
    virtual std::string Load(const std::string& key) = 0;
    virtual void Save(const std::string& key, const std::string& value) = 0;
    virtual void Remove(const std::string& key) = 0;
};

/// Keeps each text in the preferences under its own key. Only a removal goes to disk at once.
class AndroidPreferencesStorage final : public IStorage {
public:
    /// The preferences are always open.
    void Initialize() override {}
    std::string Load(const std::string& key) override;
    void Save(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;
};

/// Development tools use the same preferences as the device.
using EditorStorage = AndroidPreferencesStorage;

/// Plain texts by key, behind a replaceable backend.
class StorageUtility {
public:
    explicit StorageUtility(std::unique_ptr<IStorage> backend = std::make_unique<AndroidPreferencesStorage>());

    static StorageUtility& Instance();

    std::string Load(const std::string& key) { return _concreteStorage->Load(key); }
    void Save(const std::string& key, const std::string& value) { _concreteStorage->Save(key, value); }
    void Remove(const std::string& key) { _concreteStorage->Remove(key); }

private:
    std::unique_ptr<IStorage> _concreteStorage;
};

} // namespace yard
