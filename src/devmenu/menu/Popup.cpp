/*
 * Runs the menu's message box and fits a panel to the usable part of the screen. A show stores the
 * callback and clears the switch; a hide closes the box and hands the switch's value to that
 * callback. The panel is checked every frame but moved only when the safe area has changed.
 */
#include "devmenu/menu/Popup.h"

#include "devmenu/menu/Labels.h"
#include "devmenu/widgets/WidgetViews.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Label.h"

namespace yard {

void Popup::Describe(TypeBuilder<Popup>& type) {
    type.Field("text", &Popup::text);
    type.Field("dontShowTumbler", &Popup::dontShowTumbler);
    type.Method("Hide", &Popup::Hide);
}

void Popup::Show(const std::string& message, Delegate<void(bool)> onHidden) {
    if (text) text->text = message;
    callback = std::move(onHidden);
    if (!tumblerModel) {
        tumblerModel = MakeLabeled<TumblerModel>(Labels::DontShowAgain);
        tumblerModel->widgetInstance = dontShowTumbler.Get();
        if (dontShowTumbler) dontShowTumbler->Init(tumblerModel);
    }
    // The model is reused between shows, so the previous answer has to be cleared here.
    tumblerModel->SetValue(false);
    Owner().SetActive(true);
}

void Popup::Hide() {
    Owner().SetActive(false);
    if (callback) callback(tumblerModel && tumblerModel->Value());
}

void SafeArea::Describe(TypeBuilder<SafeArea>& type) {
    type.Field("Panel", &SafeArea::Panel);
}

void SafeArea::OnCreate() {
    Panel = GetComponent<RectTransform>();
    Refresh();
}

void SafeArea::OnFrame() {
    Refresh();
}

void SafeArea::Refresh() {
    const Rect safe = Screen::SafeArea();
    if (safe == LastSafeArea || !Panel) return;
    LastSafeArea = safe;
    const Vec2 screen = Screen::Size();
    if (screen.x <= 0 || screen.y <= 0) return;
    // Anchors are fractions of the screen: a safe area from (0, 100) to (1000, 1900) on a 1000 by
    // 2000 screen gives (0, 0.05) and (1, 0.95).
    Panel->SetAnchors(safe.Min() / screen, safe.Max() / screen);
}

} // namespace yard
