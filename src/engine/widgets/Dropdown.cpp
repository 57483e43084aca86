#include "engine/widgets/Dropdown.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"

namespace yard {

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Control>();
    type.Field("caption", &Dropdown::caption);
    type.Field("list", &Dropdown::list);
    type.Field("item", &Dropdown::item);
    type.Field("maxListHeight", &Dropdown::maxListHeight);
    type.Field("options", &Dropdown::_options);
    type.Property("value", &Dropdown::Value, &Dropdown::SetValueQuietly);
    type.Field("onChange", &Dropdown::onChange);
    type.Method("Close", &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    SetValueQuietly(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueQuietly(index);
    if (_value == before || _value != index) return;
    CallBindings(onChange, *this, index);
    changed(index);
}

void Dropdown::SetValueQuietly(int index) {
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (IsCreated()) ShowCaption();
}

bool Dropdown::IsOpen() const {
    return list && list->Owner().ActiveSelf();
}

void Dropdown::Open() {
    if (!IsUsable() || IsOpen() || !list || !item || _options.empty()) return;
    list->Owner().SetActive(true);
    for (int index = 0; index < std::ssize(_options); ++index) AddItem(index);
    PlaceList();
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    list->Owner().SetActive(false);
    for (Toggle* shown : std::exchange(_items, {})) {
        if (shown) Destroy(shown->Owner());
    }
}

void Dropdown::OnCreate() {
    Control::OnCreate();
    ShowCaption();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    if (!IsPendingDestroy()) Close();
}

void Dropdown::ShowCaption() const {
    if (caption) caption->text = _options.empty() ? "" : _options[_value];
}

void Dropdown::AddItem(int index) {
    SceneObject& copy = Instantiate(item->Owner(), item->GetTransform().Parent());
    copy.SetName("Option" + std::to_string(index));
    if (auto* label = copy.GetComponentInChildren<Label>(true)) label->text = _options[index];

    auto& toggle = copy.RequireComponent<Toggle>();
    toggle.SetOnQuietly(index == _value);
    toggle.changed += {this, [this, index](bool) {
                           Close();
                           SetValue(index);
                       }};
    _items.emplace_back(toggle);
    copy.SetActive(true);
}

void Dropdown::PlaceList() {
    // On the layer of the window that it belongs to.
    const Canvas* sorting = GetCanvas();
    while (sorting && !sorting->overrideSorting && !sorting->IsRoot()) {
        sorting = sorting->GetTransform().Parent()->GetComponentInParent<Canvas>(true);
    }
    auto* canvas = list->GetComponent<Canvas>();
    if (canvas && sorting) canvas->sortingLayer = sorting->sortingLayer;

    RebuildLayout(*list);
    auto* scroll = list->GetComponentInChildren<ScrollView>();
    if (scroll && scroll->content) {
        const float frame = list->Size().y - scroll->Viewport().Size().y;
        list->SetSize({list->Size().x, std::min(scroll->content->Size().y + frame, maxListHeight)});
    }

    const Rect own = GetRect().ScreenRect();
    const bool opensUpwards = own.y < list->ScreenRect().height && own.y < Screen::Size().y - own.Max().y;
    const float edge = opensUpwards ? 1.0f : 0.0f;
    list->SetAnchors({0, edge}, {1, edge});
    list->SetPivot({0.5f, 1 - edge});
    if (scroll) scroll->Reveal(_items[_value]->GetRect());
}

} // namespace yard
