/*
 * Tells the kind of build from compile-time constants, and looks up recorded facts in a table that
 * is filled from a text resource on first use and kept for the run.
 */
#include "platform/device/BuildInfo.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/PerRun.h"

namespace yard {
namespace {

struct BuildRecord {
    BuildRecord() {
        if (const auto file = Resources::Find<TextAsset>(BuildInfo::BuildInfoFileResourcePath)) {
            ReadJsonText(file->text, buildInfoDictionary);
        }
    }

    // The transparent comparison lets find take a string_view without making a std::string of it.
    std::map<std::string, std::string, std::less<>> buildInfoDictionary;
};

} // namespace

bool BuildInfo::IsDebugBuild() {
    return TUMBLEYARD_DEBUG_BUILD;
}

bool BuildInfo::IsUaBuild() {
    return TUMBLEYARD_UA_BUILD;
}

bool BuildInfo::IsChinaBuild() {
    return TUMBLEYARD_CHINA_BUILD;
}

std::string BuildInfo::GetInfoByKey(std::string_view key) {
    const auto& entries = PerRun<BuildRecord>().buildInfoDictionary;
    const auto found = entries.find(key);
    return found == entries.end() ? std::string() : found->second;
}

} // namespace yard
