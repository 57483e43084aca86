/*
 * Holds the texts of a consent popup and picks the set that belongs to a popup type. The With
 * setters change the object in place and return it, so calls can be chained, while UpdateAll
 * replaces the whole set. OfType goes through the two virtual getters that a derived class has to
 * supply, and hands out the address of what they refer to, so the caller gets a view and not a
 * copy.
 */
#include "framework/abstraction/Privacy.h"

#include <fmt/format.h>

#include "engine/reflect/TypeBuilder.h"
#include "framework/helpers/Errors.h"

namespace yard {

void Describe(EnumBuilder<UserAuthorizationStatus>& type) {
    // The names stand in the declared order of the enumerators, 0 to 3.
    type.Names({"NotDetermined", "Restricted", "Denied", "Authorized"});
}

PopupContentTexts::PopupContentTexts(std::string header, std::string message, std::string firstButtonText,
                                     std::string secondButtonText)
    : _header(std::move(header)),
      _message(std::move(message)),
      _firstButtonText(std::move(firstButtonText)),
      _secondButtonText(std::move(secondButtonText)) {}

void PopupContentTexts::UpdateAll(std::string header, std::string message, std::string firstButtonText,
                                  std::string secondButtonText) {
    *this = {std::move(header), std::move(message), std::move(firstButtonText), std::move(secondButtonText)};
}

PopupContentTexts& PopupContentTexts::WithHeader(std::string text) {
    _header = std::move(text);
    return *this;
}

PopupContentTexts& PopupContentTexts::WithMessage(std::string text) {
    _message = std::move(text);
    return *this;
}

PopupContentTexts& PopupContentTexts::WithFirstButtonText(std::string text) {
    _firstButtonText = std::move(text);
    return *this;
}

PopupContentTexts& PopupContentTexts::WithSecondButtonText(std::string text) {
    _secondButtonText = std::move(text);
    return *this;
}

const PopupContentTexts* PrivacyPopupContentTexts::OfType(SystemPopupType systemPopupType) const {
    switch (systemPopupType) {
        case SystemPopupType::None: return nullptr;
        case SystemPopupType::First: return &FirstSystemPopupContentTexts();
        case SystemPopupType::Second: return &SecondSystemPopupContentTexts();
    }
    // Each enumerator has returned by now, so only a number cast to the enumeration gets here; 3
    // gives "There is no popup type 3."
    throw ArgumentOutOfRangeError("systemPopupType",
                                  fmt::format("There is no popup type {}.", static_cast<int>(systemPopupType)));
}

} // namespace yard
