/*
 * Answers the framework's localization calls by forwarding them to `TextLibrary`, and keeps no
 * locale state of its own. A language change travels back through the library's `relocalize`
 * event, which is hooked up in `OnCreate`, unhooked in `OnDestroy` and passed on as
 * `OnLocaleChanged` with the new current locale.
 */
#include "platform/localization/LocalizationManager.h"

#include "framework/ioc/ServiceDescriptor.h"
#include "framework/logging/CustomDebug.h"
#include "platform/localization/TextLibrary.h"

namespace yard {

std::string LocalizationManager::CurrentLocale() const {
    return TextLibrary::Instance().CurrentLanguage();
}

std::string LocalizationManager::DeviceLocale() const {
    return TextLibrary::Instance().DeviceLanguage();
}

bool LocalizationManager::HasLocale(const std::string& locale) const {
    return TextLibrary::Instance().FindLanguage(locale) != nullptr;
}

bool LocalizationManager::TrySetLocale(const std::string& locale, bool isForce) {
    const auto language = TextLibrary::Instance().FindLanguage(locale);
    // A null result from the lookup must not reach `SetLanguage`, which dereferences its argument
    // to save the name.
    if (language) TextLibrary::Instance().SetLanguage(language, isForce);
    return language != nullptr;
}

std::vector<std::string> LocalizationManager::GetAllLocales() const {
    return TextLibrary::Instance().Languages();
}

std::string LocalizationManager::GetLocalizedText(const std::string& key) const {
    if (auto text = TextLibrary::Instance().Translate(key)) return *text;
    // A missing text is logged but not fatal: callers get the key back, so a gap shows on screen
    // as the raw key.
    CustomDebug::LogError("No translation for key " + key + " present for locale " + CurrentLocale());
    return key;
}

void LocalizationManager::Initialize(const std::function<void()>& onCompleteCallback) {
    // The result is dropped because the call is made to have the library built before the callback
    // runs.
    TextLibrary::Instance();
    if (onCompleteCallback) onCompleteCallback();
}

void LocalizationManager::InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback) {
    // Capturing by reference relies on `Initialize` running the callback before it returns. If it
    // were deferred, `container` and `onComplete` would dangle.
    Initialize([&] {
        ServiceDescriptorExtensions::AddSingletonService<LocalizationManager, ILocalizationManager>(container,
                                                                                                    Unowned(this));
        if (onComplete) onComplete();
    });
}

void LocalizationManager::OnCreate() {
    SingletonComponent::OnCreate();
    TextLibrary::Instance().relocalize += {this, &LocalizationManager::AnnounceLocale};
}

void LocalizationManager::OnDestroy() {
    TextLibrary::Instance().relocalize -= {this, &LocalizationManager::AnnounceLocale};
    SingletonComponent::OnDestroy();
}

} // namespace yard
