#pragma once

#include "framework/abstraction/Privacy.h"

namespace yard {

/// The texts of the two consent popups in the current language. They follow it when it changes.
class PrivacyPopupContentLocalizedTexts final : public PrivacyPopupContentTexts, public Object {
public:
    PrivacyPopupContentLocalizedTexts();
    PrivacyPopupContentLocalizedTexts(const PrivacyPopupContentLocalizedTexts&) = delete;

    const PopupContentTexts& FirstSystemPopupContentTexts() const override { return _first; }
    const PopupContentTexts& SecondSystemPopupContentTexts() const override { return _second; }

private:
    void FetchTexts();
    void OnLocaleChanged(const std::string& locale);

    PopupContentTexts _first;
    PopupContentTexts _second;
};

} // namespace yard
