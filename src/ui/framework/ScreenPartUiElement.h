#pragma once

#include "ui/framework/UiElementBase.h"

namespace yard {

/// How long a panel takes to slide in or out.
inline constexpr float kPanelSlideSeconds = 0.5f;

/// A panel of a screen. It starts out shown, and locks nothing unless it says otherwise.
template <class TView, class Item>
class ScreenPartUiElement : public UiElementBase<TView>, public ILockable<Item>, public IUiSortable {
public:
    bool Lock(const std::vector<Item>&) override { return true; }
    bool Unlock(const std::vector<Item>&) override { return true; }
    bool LockAll() override { return true; }
    bool UnlockAll() override { return true; }

    // A panel is sorted with its screen.
    void SetSortingLayerId(SortingLayer) final {}
    void SetSortingOrder(int) final {}

protected:
    void InitializeInternal() override { this->MarkShown(); }
};

} // namespace yard
