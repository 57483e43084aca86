#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"

namespace yard {

template <class E>
class EnumBuilder;

enum class UserAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

void Describe(EnumBuilder<UserAuthorizationStatus>& type);

enum class SystemPopupType { None = 0, First = 1, Second = 2 };

/// Marks a class that receives the player's consent decision.
struct ConsentApiClassAttribute {};

/// Marks the consent manager. While none is registered, ServicesInitializer grants consent itself.
class IPrivacyManager {
public:
    virtual ~IPrivacyManager() = default;
};

/// Asks the player for leave to track.
class IAtTrackingManager {
public:
    virtual ~IAtTrackingManager() = default;

    virtual UserAuthorizationStatus AuthorizationStatus() const = 0;
    virtual void Initialize(std::function<void()> onCompleteCallback) = 0;
};

/// The four texts of a consent popup.
class PopupContentTexts {
public:
    PopupContentTexts() = default;
    PopupContentTexts(std::string header, std::string message, std::string firstButtonText,
                      std::string secondButtonText);

    const std::string& Header() const { return _header; }
    const std::string& Message() const { return _message; }
    const std::string& FirstButtonText() const { return _firstButtonText; }
    const std::string& SecondButtonText() const { return _secondButtonText; }

    void UpdateAll(std::string header, std::string message, std::string firstButtonText, std::string secondButtonText);
    /// Each changes this object and returns it.
    PopupContentTexts& WithHeader(std::string text);
    PopupContentTexts& WithMessage(std::string text);
    PopupContentTexts& WithFirstButtonText(std::string text);
    PopupContentTexts& WithSecondButtonText(std::string text);

private:
    std::string _header;
    std::string _message;
    std::string _firstButtonText;
    std::string _secondButtonText;
};

/// Supplies the texts of both consent popups.
class IPrivacyPopupContentTexts {
public:
    Event<> OnSystemPopupsContentTextsChanged;

    virtual ~IPrivacyPopupContentTexts() = default;

    virtual const PopupContentTexts& FirstSystemPopupContentTexts() const = 0;
    virtual const PopupContentTexts& SecondSystemPopupContentTexts() const = 0;
    /// Null for None.
    virtual const PopupContentTexts* OfType(SystemPopupType systemPopupType) const = 0;
};

class PrivacyPopupContentTexts : public IPrivacyPopupContentTexts {
public:
    const PopupContentTexts* OfType(SystemPopupType systemPopupType) const override;
};

} // namespace yard
