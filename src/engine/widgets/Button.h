#pragma once

#include "engine/widgets/Control.h"

namespace yard {

class Button final : public Control {
public:
    Event<> clicked;
    Bindings onClick;

    static void Describe(TypeBuilder<Button>& type);

    /// Does what a tap does, if the button is usable.
    void Click();

    void OnClick(const PointerEvent&) override { Click(); }
};

} // namespace yard
