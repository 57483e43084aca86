#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/scene/Engine.h"

namespace yard::fuzz {

/// The seeds of a fuzz program and the inputs that once made it fail, as (file name, bytes), in name order.
inline std::vector<std::pair<std::string, std::string>> Cases(const std::string& program) {
    std::vector<std::pair<std::string, std::string>> cases;
    for (const char* kind : {"corpus", "found"}) {
        const std::filesystem::path folder = Engine::ShippedFolder("fuzz-cases") / kind / program;
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
            cases.emplace_back(std::string(kind) + "/" + entry.path().filename().string(), files::Read(entry.path()));
        }
    }
    std::ranges::sort(cases);
    return cases;
}

} // namespace yard::fuzz
