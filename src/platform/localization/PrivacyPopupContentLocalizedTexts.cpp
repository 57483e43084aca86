/*
 * Keeps ready-made texts for both consent popups, so the getters only return stored members. All
 * texts are fetched once on construction and again on each locale change, after which listeners
 * are told.
 */
#include "platform/localization/PrivacyPopupContentLocalizedTexts.h"

#include "platform/localization/LocalizationManager.h"

namespace yard {
namespace {

LocalizationManager& Localization() {
    return Required(LocalizationManager::Instance());
}

void Fill(PopupContentTexts& popup, const std::string& keyPrefix) {
    // The key is prefix plus part, such as "gdpr/first_system_popup_header". Without a translation
    // the key itself becomes the text.
    const auto text = [&](const char* part) { return Localization().GetLocalizedText(keyPrefix + part); };
    popup.UpdateAll(text("header"), text("message"), text("first_button_text"), text("second_button_text"));
}

} // namespace

PrivacyPopupContentLocalizedTexts::PrivacyPopupContentLocalizedTexts() {
    FetchTexts();
    Localization().OnLocaleChanged += {this, &PrivacyPopupContentLocalizedTexts::OnLocaleChanged};
}

void PrivacyPopupContentLocalizedTexts::FetchTexts() {
    Fill(_first, "gdpr/first_system_popup_");
    Fill(_second, "gdpr/second_system_popup_");
}

void PrivacyPopupContentLocalizedTexts::OnLocaleChanged(const std::string&) {
    // Refetching comes first, so listeners that read the getters during the event see the new
    // language.
    FetchTexts();
    OnSystemPopupsContentTextsChanged();
}

} // namespace yard
