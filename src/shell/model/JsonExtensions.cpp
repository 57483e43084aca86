/*
 * Copies a JSON tree recursively, passing member names through a function or a lookup table.
 */
#include "shell/model/JsonExtensions.h"

#include "engine/core/Json.h"

namespace yard {

Json JsonExtensions::Rename(const Json& json, FunctionRef<std::string(const std::string&)> newName) {
    if (!json.is_structured()) return json;
    Json renamed(json.type());
    // Array elements have no name to change. If two members end up with the same name, the later
    // one wins.
    for (const auto& [name, value] : json.items()) {
        (json.is_array() ? renamed.emplace_back() : renamed[newName(name)]) = Rename(value, newName);
    }
    return renamed;
}

Json JsonExtensions::Rename(const Json& json, const std::map<std::string, std::string>& names) {
    return Rename(json, [&](const std::string& name) { return names.contains(name) ? names.at(name) : name; });
}

} // namespace yard
