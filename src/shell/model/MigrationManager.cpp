#include "shell/model/MigrationManager.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/core/Version.h"
#include "engine/reflect/Serializer.h"

namespace yard {

namespace {

constexpr int kIndent = 2;

std::array<int, 3> ParseVersion(std::string_view text) {
    const std::vector<std::string> pieces = strings::Split(text, '.');
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = i < pieces.size() ? strings::ParseInt(pieces[i]) : std::nullopt;
        if (!number) throw DataError("\"" + std::string(text) + "\" is not a version");
        numbers[i] = *number;
    }
    return numbers;
}

} // namespace

std::string MigrationManager::MigrateData(std::string_view modelName, std::string json) const {
    const std::string versionField = std::string(modelName).append(kVersionFieldName);
    Json document;
    ParseJson(document, json, modelName);
    const std::string fileVersion = document.value(versionField, std::string(kFirstVersion));

    bool migrated = false;
    for (const auto& migration : _migrations) {
        if (CompareVersions(fileVersion, migration->Version()) >= 0) continue;
        json = migration->Migrate(json);
        migrated = true;
    }
    if (!migrated) return json;

    ParseJson(document, json, modelName);
    Json stamped = Json::object();
    if (!document.contains(versionField)) stamped[versionField] = nullptr; // Takes the first place.
    stamped.update(document);
    stamped[versionField] = ProgramVersion();
    return stamped.dump(kIndent);
}

int MigrationManager::CompareVersions(std::string_view a, std::string_view b) {
    const auto order = ParseVersion(a) <=> ParseVersion(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace yard
