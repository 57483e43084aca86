#pragma once

#include "host/runtime/HostValue.h"
#include "platform/game_services/GameProgress.h"
#include "platform/game_services/GpgsContracts.h"

namespace yard {

/// Keeps the progress in memory and exchanges it with the cloud save while the player is signed in and has granted
/// both permissions. A failed save reloads the cloud copy, which drops unsaved values. Must be owned by a
/// `std::shared_ptr`.
class SavedGamesGpgs final : public ISavedGamesGpgs, public std::enable_shared_from_this<SavedGamesGpgs> {
public:
    /// Where the calls go.
    class IJavaClass {
    public:
        virtual ~IJavaClass() = default;
        virtual void CallStatic(std::string_view method, const HostArguments& arguments = {}) = 0;
    };

    class ActualJavaClass final : public IJavaClass {
    public:
        ActualJavaClass();
        void CallStatic(std::string_view method, const HostArguments& arguments) override;

    private:
        HostObjectPtr _class;
    };

    class DummyJavaClass final : public IJavaClass {
    public:
        void CallStatic(std::string_view, const HostArguments&) override {}
    };

    /// Without a `callTarget` the plug-in's class is opened on first use.
    explicit SavedGamesGpgs(std::shared_ptr<ISocialGpgs> socialGpgs, std::unique_ptr<IJavaClass> callTarget = nullptr)
        : _socialGpgs(std::move(socialGpgs)), _callTarget(std::move(callTarget)) {}

    bool IsAuthenticated() const override;
    /// Still false while `OnProgressLoad` is being raised.
    bool IsLoaded() const override { return _isLoaded; }
    /// Signs the player in first when needed.
    void Initialize() override;

    void SetBool(const std::string& key, bool value, bool shouldSaveImmediately = false) override;
    void SetFloat(const std::string& key, float value, bool shouldSaveImmediately = false) override;
    void SetDouble(const std::string& key, double value, bool shouldSaveImmediately = false) override;
    void SetInt(const std::string& key, int value, bool shouldSaveImmediately = false) override;
    void SetDateTime(const std::string& key, DateTime value, bool shouldSaveImmediately = false) override;
    void SetString(const std::string& key, const std::string& value, bool shouldSaveImmediately = false) override;

    bool GetBool(const std::string& key, bool defaultValue = false) const override;
    float GetFloat(const std::string& key, float defaultValue = 0) const override;
    double GetDouble(const std::string& key, double defaultValue = 0) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    DateTime GetDateTime(const std::string& key, DateTime defaultValue) const override;
    Text GetString(const std::string& key, Text defaultValue) const override;

    bool HasKey(const std::string& key) const override { return _gameProgress.contains(key); }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;
    void LoadGameProgress() override;
    void DeleteGameProgress() override;

private:
    IJavaClass& SavedGamesJavaClass();
    void RegisterCallbacks();
    void OnSaveAnswer(bool success);
    void OnLoadAnswer(const std::string& text);
    void Set(const std::string& key, ProgressValue::Held value, bool shouldSaveImmediately);

    template <typename T>
    std::optional<T> Get(const std::string& key, std::optional<T> (ProgressValue::*read)() const) const {
        const ProgressValue* value = _gameProgress.Find(key);
        return value ? (value->*read)() : std::nullopt;
    }

    std::shared_ptr<ISocialGpgs> _socialGpgs;
    std::unique_ptr<IJavaClass> _callTarget;
    GameProgress _gameProgress;
    bool _isInitialized = false;
    bool _isLoaded = false;
};

} // namespace yard
