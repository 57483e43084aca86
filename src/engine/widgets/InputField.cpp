#include "engine/widgets/InputField.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Batch.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UiEventSystem.h"

namespace yard {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 1;

int SizeOf(std::string_view text) {
    return static_cast<int>(text.size());
}

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Whether the text is of that kind, or on its way to it.
bool Fits(std::string_view text, InputContent content) {
    if (content == InputContent::Text) return true;
    if (text.starts_with('-')) text.remove_prefix(1);
    const int pointsAllowed = content == InputContent::Decimal ? 1 : 0;
    return text.find_first_not_of("0123456789.") == text.npos && std::ranges::count(text, '.') <= pointsAllowed;
}

} // namespace

void Describe(EnumBuilder<InputContent>& type) {
    type.Names({"Text", "Integer", "Decimal"});
}

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Control>();
    type.Field("label", &InputField::label);
    type.Field("placeholder", &InputField::placeholder);
    type.Field("content", &InputField::content);
    type.Field("characterLimit", &InputField::characterLimit);
    type.Field("selectionColor", &InputField::selectionColor);
    type.Property("text", &InputField::Text, &InputField::SetTextQuietly);
    type.Property("isFocused", &InputField::IsFocused);
    type.Field("onChange", &InputField::onChange);
    type.Field("onEndEdit", &InputField::onEndEdit);
    type.Field("onSubmit", &InputField::onSubmit);
}

void InputField::SetText(const std::string& text) {
    if (text == _text) return;
    SetTextQuietly(text);
    Raise(onChange, changed);
}

void InputField::SetTextQuietly(const std::string& text) {
    if (text == _text) return;
    _text = text;
    MoveCaret(SizeOf(_text), false);
    if (IsCreated()) ShowText();
}

void InputField::Focus() {
    if (!IsUsable()) return;
    UiEventSystem::Select(&Owner());
    SelectAll();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (_focused) MoveCaret(OffsetUnder(event), false);
}

void InputField::OnDrag(const PointerEvent& event) {
    MoveCaret(OffsetUnder(event), true);
}

void InputField::OnSelect() {
    _focused = _justFocused = true;
    _textBeforeEditing = _text;
    MoveCaret(SizeOf(_text), false);
}

void InputField::OnDeselect() {
    if (std::exchange(_focused, false)) Raise(onEndEdit, editEnded);
}

void InputField::Arrange(int axis) {
    if (axis != 0 || !label) return;
    RectTransform& rect = label->GetRect();
    float slide = 0;
    if (_focused) {
        const Rect window = rect.LocalRect();
        const float caret = label->Layout().CaretAt(_caret).x;
        const float end = label->Layout().CaretAt(SizeOf(_text)).x;
        const float right = window.Max().x - kCaretWidth;
        // It slides no further than it must to show the caret, and back when the end of the text comes into view.
        slide = std::max(rect.AnchoredPosition().x, std::min(right - end, 0.0f));
        slide = Clamp(slide, window.x - caret, right - caret);
    }
    rect.SetAnchoredPosition({slide, rect.AnchoredPosition().y});
}

void InputField::BeforeLayout() {
    Control::BeforeLayout();
    // Without the focus, Arrange only puts the text back to the start.
    if (label && (_focused || label->GetRect().AnchoredPosition().x != 0)) RelayOut();
}

void InputField::DrawOnCanvas(Batch& batch, Color tint) {
    if (!_focused || !label) return;
    const Rect caret = label->Layout().CaretAt(_caret);
    batch.SetTransform(label->GetTransform().LocalToWorld());
    if (_selectionStart != _caret) {
        const Rect window = label->GetRect().LocalRect();
        const float slide = label->GetRect().AnchoredPosition().x;
        const float start = Clamp(label->Layout().CaretAt(_selectionStart).x, window.x - slide, window.Max().x - slide);
        const Rect marked{std::min(start, caret.x), caret.y, std::abs(start - caret.x), caret.height};
        batch.DrawRect({}, marked, selectionColor * tint);
    } else if (Repeat(Time::Unscaled() - _blinkStartTime, kBlinkSeconds) < kBlinkSeconds / 2) {
        batch.DrawRect({}, {caret.x, caret.y, kCaretWidth, caret.height}, label->color * tint);
    }
}

void InputField::OnCreate() {
    Control::OnCreate();
    ShowText();
}

void InputField::OnFrame() {
    _justFocused = false;
    for (const Keystroke& stroke : Input::Typed()) {
        if (!_focused) return;
        stroke.text.empty() ? Press(stroke) : Type(stroke.text);
    }
}

void InputField::ShowText() const {
    if (label) {
        label->text = _text;
        label->richText = false;
        label->wrap = false;
    }
    if (placeholder) placeholder->SetEnabled(_text.empty());
}

void InputField::Raise(const Bindings& bindings, const Event<const std::string&>& listeners) const {
    // A copy, since a listener may set the text.
    const std::string text = _text;
    CallBindings(bindings, *this, text);
    listeners(text);
}

void InputField::Press(const Keystroke& stroke) {
    switch (stroke.key) {
        case KeyCode::LeftArrow: return MoveCaret(Neighbour(_caret, -1), stroke.shift);
        case KeyCode::RightArrow: return MoveCaret(Neighbour(_caret, 1), stroke.shift);
        case KeyCode::Home: return MoveCaret(0, stroke.shift);
        case KeyCode::End: return MoveCaret(SizeOf(_text), stroke.shift);
        case KeyCode::Backspace: return Erase(-1);
        case KeyCode::Delete: return Erase(1);
        case KeyCode::Return:
        case KeyCode::KeypadEnter: UiEventSystem::Select(nullptr); return Raise(onSubmit, submitted);
        case KeyCode::Escape: SetText(_textBeforeEditing); return UiEventSystem::Select(nullptr);
        case KeyCode::A:
            if (stroke.control) SelectAll();
            return;
        default: return;
    }
}

void InputField::Type(std::string_view typed) {
    for (char32_t character : strings::DecodeUtf8(typed)) {
        if (character < U' ' || character == U'\x7F') continue;
        if (character == U',' && content == InputContent::Decimal) character = U'.';
        const std::string added = strings::EncodeUtf8({&character, 1});
        const std::string result = WithSelectionReplaced(added);
        const bool isTooLong = characterLimit > 0 && std::ssize(strings::DecodeUtf8(result)) > characterLimit;
        if (!isTooLong && Fits(result, content)) ReplaceSelection(added);
    }
}

void InputField::Erase(int towards) {
    if (_selectionStart == _caret) _selectionStart = Neighbour(_caret, towards);
    if (_selectionStart != _caret) ReplaceSelection("");
}

std::string InputField::WithSelectionReplaced(std::string_view replacement) const {
    const auto [from, to] = std::minmax(_caret, _selectionStart);
    return std::string(_text).replace(from, to - from, replacement);
}

void InputField::ReplaceSelection(std::string_view replacement) {
    const int caret = std::min(_caret, _selectionStart) + SizeOf(replacement);
    const std::string before = std::exchange(_text, WithSelectionReplaced(replacement));
    MoveCaret(caret, false);
    ShowText();
    if (_text != before) Raise(onChange, changed);
}

void InputField::SelectAll() {
    MoveCaret(0, false);
    MoveCaret(SizeOf(_text), true);
}

void InputField::MoveCaret(int offset, bool extendSelection) {
    _caret = ClampInt(offset, 0, SizeOf(_text));
    if (!extendSelection) _selectionStart = _caret;
    _blinkStartTime = Time::Unscaled();
}

int InputField::Neighbour(int offset, int direction) const {
    do {
        offset += direction;
    } while (offset > 0 && offset < SizeOf(_text) && ContinuesCharacter(_text[offset]));
    return ClampInt(offset, 0, SizeOf(_text));
}

int InputField::OffsetUnder(const PointerEvent& event) const {
    if (!label) return SizeOf(_text);
    return label->Layout().OffsetAt(label->GetTransform().InverseTransformPoint(event.position));
}

} // namespace yard
