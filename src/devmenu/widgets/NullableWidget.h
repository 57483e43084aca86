#pragma once

#include <memory>
#include <string>

#include "devmenu/menu/DevContent.h"

namespace yard {

/// A value that can be switched off: the wrapped widget sits in a group, and counts as absent while the group is
/// folded. The change action runs on folding, unfolding and every change of the value.
template <class T>
class NullableWidget {
public:
    std::shared_ptr<WidgetGroupModel> group;
    std::shared_ptr<T> widget;

    NullableWidget(std::string label, bool nullAtStart, std::shared_ptr<T> model, Action change = {}, int tabIndex = -1)
        : group(std::make_shared<WidgetGroupModel>()), widget(std::move(model)) {
        group->SetLabel(std::move(label));
        group->SetIsCollapsed(nullAtStart);
        group->onChange += [change](bool) { change(); };
        DevContent::Instance().AddWidget(group, tabIndex);
        widget->onWidgetValueChanged += change;
        group->AddWidget(widget);
    }

    /// False, and none, while the group is folded.
    bool TryGetWidget(std::shared_ptr<T>& model) const {
        model = group->IsCollapsed() ? nullptr : widget;
        return model != nullptr;
    }
};

} // namespace yard
