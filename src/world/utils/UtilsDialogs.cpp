/*
 * Opens dialogs whose answer is written to one or more components through a setter given by the
 * caller. The float and text dialogs first settle their targets with DialogTargets, so that one
 * dialog serves a whole selection even when each selected component asks for one. The colour
 * dialog takes its targets straight from the selection by type. In each case the targets are
 * gathered on opening and kept by the callback, so later changes of the selection do not alter who
 * receives the value.
 */
#include "world/utils/UtilsDialogs.h"

#include <charconv>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "interaction/legacy_ui/ColorSelection.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"
#include "interaction/legacy_ui/TextField.h"
#include "interaction/legacy_ui/UISoundBehaviour.h"
#include "interaction/tools/SelectionTool.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace Utils {

namespace {

using Targets = std::vector<Ref<Component>>;

/// The component of exactly that type on each selected object that has one.
Targets SelectedOfType(const TypeInfo& type) {
    Targets found;
    const SelectionTool* selection = SelectionTool::main;
    if (!selection) return found;
    for (const Ref<PhysicalBeh>& selected : selection->SelectedObjects()) {
        if (!selected) continue;
        for (const auto& component : selected->Owner().Components()) {
            // Compares the identity of the type descriptions, so a component of a derived class
            // does not match.
            if (&component->GetType() == &type) {
                found.emplace_back(component.get());
                // At most one component from each object, even if it holds several of the type.
                break;
            }
        }
    }
    return found;
}

/// Whom a dialog opened by `caller` sets: the whole selection's share, or the caller alone. Empty when another
/// selected component of its type opens the dialog instead.
std::optional<Targets> DialogTargets(Component& caller) {
    const SelectionTool* selection = SelectionTool::main;
    // With nothing or a single object selected, the caller is the only target, whether or not it
    // is selected itself.
    if (selection && selection->SelectedObjects().size() > 1) {
        // If three selected objects each ask for a dialog, only the first gets past this line, and
        // its targets include the other two.
        if (!IsFirstOfTypeInSelection(caller)) return std::nullopt;
        return SelectedOfType(caller.GetType());
    }
    return Targets{&caller};
}

template <class Value>
void SetAll(const Targets& targets, const ComponentSetter<Value>& set, const Value& value) {
    for (const Ref<Component>& target : targets) {
        // The answer comes later than the list was made, so a reference that is null by now is
        // skipped.
        if (Component* live = target) set(*live, value);
    }
}

// The whole text must be a number: "1.5" is accepted, but "1.5x", " 1.5" and empty text are not.
// from_chars ignores the locale, so the decimal separator is a point.
std::optional<float> ParseDecimal(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

} // namespace

void OpenFloatInputDialog(float defaultValue, Component& caller, ComponentSetter<float> set, const std::string& message,
                          const std::string& placeholder) {
    const std::optional<Targets> targets = DialogTargets(caller);
    if (!targets) return;
    // The action has to be built before the field exists, as TextEntry takes it as an argument.
    // Both share this reference, which is filled once the field has been returned.
    auto dialog = std::make_shared<Ref<TextField>>();
    const Action apply = [dialog, targets = *targets, set] {
        const TextField* field = *dialog;
        if (!field) return;
        const std::optional<float> value = ParseDecimal(field->EnteredText());
        // On bad input no target is touched; the player gets a sound, if there is one to play, and
        // a notification.
        if (!value) {
            if (UISoundBehaviour* sound = UISoundBehaviour::main) sound->Warning();
            NotificationControllerBehaviour::Show("Invalid decimal input");
            return;
        }
        SetAll(targets, set, *value);
    };
    TextField& field = TextFieldManager::TextEntry(message, placeholder,
                                                   {{.label = "Apply", .actions = {apply}}, {.label = "Cancel"}});
    *dialog = field;
    field.SetEnteredText(fmt::format("{}", defaultValue));
}

void OpenTextInputDialog(const std::string& defaultText, Component& caller, ComponentSetter<std::string> set,
                         const std::string& message, const std::string& placeholder) {
    const std::optional<Targets> targets = DialogTargets(caller);
    if (!targets) return;
    auto dialog = std::make_shared<Ref<TextField>>();
    const Action apply = [dialog, targets = *targets, set] {
        // Text needs no parsing, so whatever was entered is passed on, empty text included.
        if (const TextField* field = *dialog) SetAll(targets, set, field->EnteredText());
    };
    TextField& field = TextFieldManager::TextEntry(message, placeholder,
                                                   {{.label = "Apply", .actions = {apply}}, {.label = "Cancel"}});
    *dialog = field;
    field.SetEnteredText(defaultText);
}

void OpenColourInputDialog(Color initial, const std::string& title, const std::string& description,
                           const TypeInfo& type, ComponentSetter<Color> set) {
    ColorSelection* picker = ColorSelection::instance;
    if (!picker) return;
    const Targets targets = SelectedOfType(type);
    // The one picker is used again for each call. Without clearing, the handlers of earlier calls
    // would also run and set their old targets.
    picker->onApply.Clear();
    picker->onCancel.Clear();
    picker->onApply += [targets, set](Color colour) { SetAll(targets, set, colour); };
    if (Label* heading = picker->title) heading->text = title;
    if (Label* text = picker->description) text->text = description;
    picker->Open(initial);
}

// The first match in selection order decides, and it is compared by owner, so two components of
// one type on the same object both count as first. Without a selection nothing is first.
bool IsFirstOfTypeInSelection(const Component& component) {
    const SelectionTool* selection = SelectionTool::main;
    if (!selection) return false;
    for (const Ref<PhysicalBeh>& selected : selection->SelectedObjects()) {
        if (!selected) continue;
        for (const auto& other : selected->Owner().Components()) {
            if (&other->GetType() == &component.GetType()) return &other->Owner() == &component.Owner();
        }
    }
    return false;
}

} // namespace Utils

} // namespace yard
