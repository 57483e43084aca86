/*
 * Builds the views of dialogs and toasts from templates and fills in their texts and buttons. Taps
 * and Escape are passed to `HostDialogs`, which decides what they do and calls back here when
 * another view is needed. A dialog's view stays until it is dismissed there, while a toast
 * destroys itself once it has faded.
 */
#include "host/ui/HostViews.h"

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/WidgetTweens.h"
#include "host/HostContentNames.h"
#include "host/ui/HostDialogs.h"

namespace yard {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kToastSeconds = 2.5f;
/// The buttons' objects, by slot.
constexpr std::array kButtonNames = {"Positive", "Negative", "Neutral"};

// Sits on the dialog's view, so Escape is watched only while a dialog is shown. Whether the dialog
// may be cancelled is decided in `Cancel`.
class CancelOnEscape final : public Component {
    void OnFrame() override {
        if (Input::Pressed(KeyCode::Escape)) HostDialogs::Current().Cancel();
    }
};

SceneObject& CreateView(std::string_view path) {
    SceneObject& view = Instantiate(Resources::LoadTemplate(path));
    // Keeps what follows the last slash: "a/b" gives "b". Without a slash, `rfind` returns `npos`,
    // adding 1 wraps it to 0, and the whole path is used.
    view.SetName(std::string(path.substr(path.rfind('/') + 1)));
    // Without this a scene change could take the view away while `HostDialogs` still lists its
    // dialog.
    Scenes::KeepAcrossLoads(view);
    return view;
}

SceneObject& Child(const SceneObject& parent, std::string_view path) {
    return Required(parent.GetTransform().Find(path)).Owner();
}

void ShowText(SceneObject& label, const std::string& text) {
    label.RequireComponent<Label>().text = text;
    // An empty text hides the label's object, so a dialog without a title shows none.
    label.SetActive(!text.empty());
}

void SetUpButtons(SceneObject& row, const HostDialog& dialog) {
    bool hasAny = false;
    for (size_t index = 0; index < dialog.buttons.size(); ++index) {
        SceneObject& button = Child(row, kButtonNames[index]);
        // The template has an object for each slot, so those without a choice are hidden.
        button.SetActive(dialog.buttons[index].has_value());
        if (!dialog.buttons[index]) continue;

        hasAny = true;
        const auto slot = static_cast<HostButtonSlot>(index);
        auto& label = Child(button, "Label").RequireComponent<Label>();
        label.text = dialog.buttons[index]->label;
        label.bold = slot == HostButtonSlot::Positive && dialog.isAcceptBold;
        // The handler keeps only the slot, and `Press` looks up the front dialog at the tap, so no
        // reference to `dialog` outlives this function.
        button.RequireComponent<Button>().clicked += [slot] { HostDialogs::Current().Press(slot); };
    }
    row.SetActive(hasAny);
}

} // namespace

SceneObject& CreateDialogView(const HostDialog& dialog) {
    SceneObject& view = CreateView(HostNames::kDialogView);
    ShowText(Child(view, "Panel/Title"), dialog.title);
    ShowText(Child(view, "Panel/Message"), dialog.message);
    SetUpButtons(Child(view, "Panel/Buttons"), dialog);
    Child(view, "Backdrop").RequireComponent<Button>().clicked += [] { HostDialogs::Current().Cancel(); };
    view.AddComponent<CancelOnEscape>();
    // Comes after the texts and visible buttons are settled, so that the layout is worked out from
    // the final content.
    RebuildLayout(view);
    return view;
}

SceneObject& CreateToastView(const std::string& text) {
    SceneObject& view = CreateView(HostNames::kToastView);
    ShowText(Child(view, "Panel/Message"), text);
    auto& group = view.RequireComponent<CanvasGroup>();
    // The steps take 0.2 + 2.5 + 0.2 = 2.9 seconds in all, and then the view is destroyed. A newer
    // toast can dismiss it sooner.
    tweens::Sequence()
        .Append(tweens::Fade(group, 1, kFadeSeconds))
        .Pause(kToastSeconds)
        .Append(tweens::Fade(group, 0, kFadeSeconds))
        .Then({&view, [&view] { Destroy(view); }});
    return view;
}

} // namespace yard
