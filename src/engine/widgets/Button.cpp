/*
 * Runs the template's bound calls and then the code's listeners, provided the button is usable
 * when clicked.
 */
#include "engine/widgets/Button.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Control>();
    type.Field("onClick", &Button::onClick);
}

void Button::Click() {
    if (!IsUsable()) return;
    CallBindings(onClick, *this);
    clicked();
}

} // namespace yard
