/*
 * Keeps the game's progress as keyed values in memory and exchanges it with the cloud as one text.
 * `Initialize` comes first: it signs the player in if needed, marks the object ready and registers
 * two callbacks. After that, saving, loading and deleting send requests through the call target,
 * and the callbacks lead to `OnSaveAnswer` and `OnLoadAnswer`. Setters and getters work on memory,
 * though a setter can ask for a save at once. Requests made before the object is ready are dropped
 * without an error.
 */
#include "platform/game_services/SavedGamesGpgs.h"

#include "engine/core/Strings.h"
#include "framework/logging/CustomDebug.h"
#include "host/runtime/HostRuntime.h"
#include "platform/native/WuxAndroidJavaCallback.h"

namespace yard {
namespace {

constexpr std::string_view InitMethodName = "WuxSavedGamesGPGSInit";
constexpr std::string_view SetCallbacksMethodName = "WuxSavedGamesGPGSSetCallbacks";
constexpr std::string_view LoadGameProgressMethodName = "WuxSavedGamesGPGSLoadGameProgress";
constexpr std::string_view SaveGameProgressMethodName = "WuxSavedGamesGPGSSaveGameProgress";
constexpr std::string_view DeleteGameProgressMethodName = "WuxSavedGamesGPGSDeleteGameProgress";

} // namespace

SavedGamesGpgs::ActualJavaClass::ActualJavaClass()
    : _class(HostRuntime::OpenClass("com.quorkit.WuxSocialGPGS.WuxSavedGamesGPGS")) {}

void SavedGamesGpgs::ActualJavaClass::CallStatic(std::string_view method, const HostArguments& arguments) {
    _class->Call(method, arguments);
}

SavedGamesGpgs::IJavaClass& SavedGamesGpgs::SavedGamesJavaClass() {
    // A target given to the constructor is kept. Otherwise the Java class is opened on the first
    // call and reused from then on.
    if (!_callTarget) _callTarget = std::make_unique<ActualJavaClass>();
    return *_callTarget;
}

bool SavedGamesGpgs::IsAuthenticated() const {
    // Asked anew before each request, so a permission that is lost later stops saving and loading.
    // The flag is tested first, which means that no permission is queried before `Initialize` has
    // succeeded.
    return _isInitialized && _socialGpgs->HasPermission(GooglePermission::DriveAppFolder) &&
           _socialGpgs->HasPermission(GooglePermission::GamesLite);
}

void SavedGamesGpgs::Initialize() {
    // Once the flag is set, further calls do nothing, so the callbacks are registered a single
    // time.
    if (_isInitialized) return;
    // Runs twice when a sign-in is needed: now, and again when the sign-in answer calls
    // `Initialize`.
    SavedGamesJavaClass().CallStatic(InitMethodName);

    const std::shared_ptr<social::ILocalUser> user = _socialGpgs->LocalUser();
    if (user->Authenticated()) {
        CustomDebug::Log("SavedGamesGpgs initialized.");
        // Stays false after a failed sign-in, so `Initialize` can be called again to retry.
        _isInitialized = true;
        RegisterCallbacks();
        return;
    }
    CustomDebug::Log("Try authenticate for initialize SavedGamesGpgs");
    // The lambda shares ownership, so the object outlives the wait for the player. On success
    // `Initialize` starts over and checks the signed-in state again.
    user->Authenticate([self = shared_from_this()](bool success) {
        if (success) self->Initialize();
    });
}

void SavedGamesGpgs::RegisterCallbacks() {
    // The plug-in keeps these for good, so they must not keep this object alive.
    const auto onSaved = [weak = weak_from_this()](bool success) {
        // `lock` gives null once the object is gone, and the answer is then ignored. Otherwise
        // `self` keeps the object alive while the handler runs.
        if (const auto self = weak.lock()) self->OnSaveAnswer(success);
    };
    const auto onLoaded = [weak = weak_from_this()](const HostText& text) {
        if (const auto self = weak.lock()) self->OnLoadAnswer(text.value_or(""));
    };
    // The order of the proxies matters: the first takes the answers to saves, the second those to
    // loads.
    SavedGamesJavaClass().CallStatic(SetCallbacksMethodName,
                                     {WuxAndroidJavaCallback::ProxyCallback<bool>(onSaved),
                                      WuxAndroidJavaCallback::ProxyCallback<HostText>(onLoaded)});
}

void SavedGamesGpgs::Set(const std::string& key, ProgressValue::Held value, bool shouldSaveImmediately) {
    // Memory changes even while the player is signed out; only the save depends on
    // `IsAuthenticated`.
    _gameProgress.Set(key, std::move(value));
    if (shouldSaveImmediately) Save();
}

void SavedGamesGpgs::SetBool(const std::string& key, bool value, bool shouldSaveImmediately) {
    Set(key, value, shouldSaveImmediately);
}

void SavedGamesGpgs::SetFloat(const std::string& key, float value, bool shouldSaveImmediately) {
    Set(key, value, shouldSaveImmediately);
}

void SavedGamesGpgs::SetDouble(const std::string& key, double value, bool shouldSaveImmediately) {
    Set(key, value, shouldSaveImmediately);
}

void SavedGamesGpgs::SetInt(const std::string& key, int value, bool shouldSaveImmediately) {
    Set(key, int64_t{value}, shouldSaveImmediately);
}

void SavedGamesGpgs::SetDateTime(const std::string& key, DateTime value, bool shouldSaveImmediately) {
    Set(key, value, shouldSaveImmediately);
}

void SavedGamesGpgs::SetString(const std::string& key, const std::string& value, bool shouldSaveImmediately) {
    Set(key, value, shouldSaveImmediately);
}

bool SavedGamesGpgs::GetBool(const std::string& key, bool defaultValue) const {
    // The default covers both a missing key and a stored value for which `AsBool` returns nothing.
    // The other getters follow the same rule.
    return Get(key, &ProgressValue::AsBool).value_or(defaultValue);
}

float SavedGamesGpgs::GetFloat(const std::string& key, float defaultValue) const {
    // Goes through the double path. Widening the float default and casting it back does not change
    // its value.
    return static_cast<float>(GetDouble(key, defaultValue));
}

double SavedGamesGpgs::GetDouble(const std::string& key, double defaultValue) const {
    return Get(key, &ProgressValue::AsNumber).value_or(defaultValue);
}

int SavedGamesGpgs::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, &ProgressValue::AsInt).value_or(defaultValue);
}

DateTime SavedGamesGpgs::GetDateTime(const std::string& key, DateTime defaultValue) const {
    return Get(key, &ProgressValue::AsDate).value_or(defaultValue);
}

ISavedGamesGpgs::Text SavedGamesGpgs::GetString(const std::string& key, Text defaultValue) const {
    const Text stored = Get(key, &ProgressValue::AsText);
    // Tests whether there is a text, not whether it has characters, so an empty text that `AsText`
    // returns wins over the default.
    return stored ? stored : defaultValue;
}

void SavedGamesGpgs::DeleteKey(const std::string& key) {
    // Saves without being asked, unlike the setters, but only when `Remove` returns true.
    if (_gameProgress.Remove(key)) Save();
}

void SavedGamesGpgs::DeleteAll() {
    if (_gameProgress.empty()) return;
    _gameProgress.clear();
    Save();
}

void SavedGamesGpgs::Save() {
    // The values stay in memory, and a later `Save` sends them along with the rest, unless a load
    // replaces them first.
    if (!IsAuthenticated()) return;
    const std::string text = WriteGameProgress(_gameProgress);
    CustomDebug::Log("Save GameProgress " + text);
    SavedGamesJavaClass().CallStatic(SaveGameProgressMethodName, {text});
}

void SavedGamesGpgs::LoadGameProgress() {
    if (!IsAuthenticated()) return;
    CustomDebug::Log("Load GameProgress");
    SavedGamesJavaClass().CallStatic(LoadGameProgressMethodName);
}

// Values in memory are left alone, so a later `Save` sends them to the cloud again. `DeleteAll`
// works the other way: it clears memory and saves the empty progress.
void SavedGamesGpgs::DeleteGameProgress() {
    if (!IsAuthenticated()) return;
    CustomDebug::Log("Delete GameProgress");
    SavedGamesJavaClass().CallStatic(DeleteGameProgressMethodName);
}

void SavedGamesGpgs::OnSaveAnswer(bool success) {
    CustomDebug::Log("Gpgs: game progress saved " + strings::FormatBool(success));
    if (!success) {
        // Cleared before the reload is requested, and it stays false when that request is dropped
        // or its answer cannot be parsed.
        _isLoaded = false;
        LoadGameProgress();
    }
    OnProgressSaved(success);
}

void SavedGamesGpgs::OnLoadAnswer(const std::string& text) {
    CustomDebug::Log("Gpgs: json game progress loaded " + text);
    _isLoaded = false;
    const std::optional<GameProgress> loaded = ParseGameProgress(text);
    // Replaces everything in memory rather than merging. A text that cannot be parsed leaves the
    // progress empty, and listeners are told false.
    _gameProgress = loaded.value_or(GameProgress());
    OnProgressLoad(loaded.has_value());
    _isLoaded = loaded.has_value();
}

} // namespace yard
