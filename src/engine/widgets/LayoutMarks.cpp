#include "engine/widgets/LayoutMarks.h"

#include "engine/core/PerRun.h"
#include "engine/widgets/UiComponent.h"

namespace yard {

LayoutMarks& LayoutMarks::Get() {
    return PerRun<LayoutMarks>();
}

void LayoutMarks::Watch(UiComponent& part) {
    if (part._watchIndex >= 0) return;
    part._watchIndex = static_cast<std::ptrdiff_t>(_watched.size());
    _watched.push_back(&part);
}

void LayoutMarks::Unwatch(UiComponent& part) {
    if (part._watchIndex < 0) return;
    UiComponent* last = _watched.back();
    _watched[static_cast<std::size_t>(part._watchIndex)] = last;
    last->_watchIndex = part._watchIndex;
    _watched.pop_back();
    part._watchIndex = -1;
}

void LayoutMarks::AskWatched() {
    // By index, so that a part that changes the list while it looks does not upset the walk.
    for (std::size_t i = 0; i < _watched.size(); ++i) _watched[i]->BeforeLayout();
}

} // namespace yard
