#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "host/reporting/LocalReporting.h"

namespace yard {

/// The analytics events of those names that the game has recorded so far, each with the value of one of its
/// parameters ("" where it has none).
inline std::vector<std::pair<std::string, std::string>> RecordedEvents(const std::vector<std::string>& names,
                                                                       const std::string& parameter) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const Json& record : static_cast<LocalAnalyticsBackend&>(IAnalyticsBackend::Current()).Sink().Records()) {
        const std::string name = record.value("name", "");
        if (record.value("kind", "") != "event" || std::ranges::count(names, name) == 0) continue;
        const Json parameters = record.value("parameters", Json::object());
        found.emplace_back(name, parameters.contains(parameter) ? parameters[parameter].get<std::string>() : "");
    }
    return found;
}

} // namespace yard
