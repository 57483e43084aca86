#pragma once

#include <string>

#include "engine/widgets/Control.h"

namespace yard {

class Label;
class Toggle;

/// Picks one of a list of texts. The list opens below it, or above where there is no room.
class Dropdown final : public Control {
public:
    Ref<Label> caption;
    /// An inactive child with a sorting canvas, a layout or scroll view for the items, and something that calls
    /// `Close`.
    Ref<RectTransform> list;
    /// An inactive toggle with a label, inside the list. It is copied for each option.
    Ref<Toggle> item;
    float maxListHeight = 480;
    Event<int> changed;
    Bindings onChange;

    static void Describe(TypeBuilder<Dropdown>& type);

    const std::vector<std::string>& Options() const { return _options; }
    /// The value stays, as far as there are enough options; no event is raised.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// An index that names no option shows the nearest one and raises no event.
    void SetValue(int index);
    void SetValueQuietly(int index);

    bool IsOpen() const;
    void Open();
    void Close();

    void OnClick(const PointerEvent&) override { Open(); }

private:
    void OnCreate() override;
    void OnDisable() override;

    void ShowCaption() const;
    void AddItem(int index);
    void PlaceList();

    std::vector<std::string> _options;
    int _value = 0;
    std::vector<Ref<Toggle>> _items;
};

} // namespace yard
