/*
 * Turns a runtime type into a name for messages, preferring the registered description over the
 * C++ name.
 */
#include "platform/foundation/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/reflect/TypeRegistry.h"

namespace yard {

std::string ClassName(const std::type_info& type) {
    if (const TypeInfo* described = TypeRegistry::FindNative(type)) return described->fullName;
    // The demangler allocates with malloc, hence `free`; on failure it yields null and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    return spelled ? spelled.get() : type.name();
}

} // namespace yard
