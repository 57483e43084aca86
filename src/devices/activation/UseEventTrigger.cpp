/*
 * Counts the uses it accepts and answers each with the template's bindings, then the code
 * callback.
 */
#include "devices/activation/UseEventTrigger.h"

#include "devices/activation/UseSignal.h"

namespace yard {

void UseEventTrigger::Describe(TypeBuilder<UseEventTrigger>& type) {
    type.Field("event", &UseEventTrigger::event);
    type.Field("onlyOnce", &UseEventTrigger::onlyOnce);
    type.Property("UseCount", &UseEventTrigger::UseCount);
    type.Method(Messages::kUse, &UseEventTrigger::Use);
}

void UseEventTrigger::Use(const UseSignal&) {
    if (!Enabled() || (onlyOnce && _useCount > 0)) return;
    // Counted before the calls, so that with onlyOnce a use they cause in turn is refused.
    ++_useCount;
    CallBindings(event, *this);
    action();
}

} // namespace yard
