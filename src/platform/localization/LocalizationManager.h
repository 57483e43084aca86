#pragma once

#include "framework/abstraction/ILocalizationManager.h"
#include "framework/init_queue/IInitializableService.h"
#include "framework/singletons/SingletonComponent.h"

namespace yard {

/// The framework's view of the `TextLibrary`. It has no place in the initialization queue: whoever wants it in a
/// container calls `InitializeService`.
class LocalizationManager final : public SingletonComponent<LocalizationManager>,
                                  public ILocalizationManager,
                                  public IInitializableService {
public:
    int Order() const { return -102; }
    int ServiceId() const { return Order(); }

    std::string CurrentLocale() const override;
    std::string DeviceLocale() const override;
    bool HasLocale(const std::string& locale) const override;
    /// False, and nothing changes, for a language that the library lacks.
    bool TrySetLocale(const std::string& locale, bool isForce = false) override;
    std::vector<std::string> GetAllLocales() const override;
    /// The key itself when it has no translation.
    std::string GetLocalizedText(const std::string& key) const override;

    void Initialize(const std::function<void()>& onCompleteCallback);
    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void AnnounceLocale() { OnLocaleChanged(CurrentLocale()); }
};

} // namespace yard
