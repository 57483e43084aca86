#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class Component;

/// Dialogs that set one value of a component. With several objects selected, only the first selected component of
/// the caller's class opens one, and its answer goes to that component of each of them.
namespace Utils {

template <class Value>
using ComponentSetter = std::function<void(Component& target, const Value& value)>;

void OpenFloatInputDialog(float defaultValue, Component& caller, ComponentSetter<float> set, const std::string& message,
                          const std::string& placeholder);
void OpenTextInputDialog(const std::string& defaultText, Component& caller, ComponentSetter<std::string> set,
                         const std::string& message, const std::string& placeholder);
/// For every selected object that has a component of that type.
void OpenColourInputDialog(Color initial, const std::string& title, const std::string& description,
                           const TypeInfo& type, ComponentSetter<Color> set);

bool IsFirstOfTypeInSelection(const Component& component);

} // namespace Utils

} // namespace yard
