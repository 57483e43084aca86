#pragma once

#include <string>

#include "engine/widgets/CanvasDrawable.h"
#include "engine/widgets/Control.h"

namespace yard {

class Label;
struct Keystroke;

/// What the player may type. Text set from code is not checked.
enum class InputContent { Text, Integer, Decimal };
void Describe(EnumBuilder<InputContent>& type);

/// One line of editable text. While it has the focus, the game sees no keys but Enter and Escape.
class InputField final : public Control, public IDragHandler, public CanvasDrawable {
public:
    /// Fills a clipped parent, in which it slides to keep the caret in view.
    Ref<Label> label;
    /// Shown while the text is empty.
    Ref<Label> placeholder;
    InputContent content = InputContent::Text;
    /// The most characters that can be typed; 0 for no limit.
    int characterLimit = 0;
    Color selectionColor{1, 0.7f, 0.17f, 0.4f};

    Event<const std::string&> changed;
    /// The focus was lost, in whatever way. Escape first brings back the text from before.
    Event<const std::string&> editEnded;
    /// Enter was pressed; follows `editEnded`.
    Event<const std::string&> submitted;
    Bindings onChange, onEndEdit, onSubmit;

    static void Describe(TypeBuilder<InputField>& type);

    const std::string& Text() const { return _text; }
    void SetText(const std::string& text);
    void SetTextQuietly(const std::string& text);
    /// Starts editing, with all of the text selected.
    void Focus();
    bool IsFocused() const { return _focused; }

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrags() const override { return _focused && !_justFocused; }
    void OnDrag(const PointerEvent& event) override;
    bool IsTyping() const override { return _focused; }
    void OnSelect() override;
    void OnDeselect() override;
    void Arrange(int axis) override;
    /// While it has the focus, its text slides with the caret, which its label's layout places.
    void BeforeLayout() override;
    void DrawOnCanvas(Batch& batch, Color tint) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowText() const;
    void Raise(const Bindings& bindings, const Event<const std::string&>& listeners) const;
    void Press(const Keystroke& stroke);
    void Type(std::string_view typed);
    void Erase(int towards);
    std::string WithSelectionReplaced(std::string_view replacement) const;
    void ReplaceSelection(std::string_view replacement);
    void SelectAll();
    void MoveCaret(int offset, bool extendSelection);
    int Neighbour(int offset, int direction) const;
    int OffsetUnder(const PointerEvent& event) const;

    std::string _text;
    std::string _textBeforeEditing;
    /// Byte offsets. The selection lies between them.
    int _caret = 0;
    int _selectionStart = 0;
    bool _focused = false;
    bool _justFocused = false;
    float _blinkStartTime = 0;
};

} // namespace yard
