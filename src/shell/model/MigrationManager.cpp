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

/// The member that the model's reader takes for `name`: the exact one, or else one that differs only in case.
Json::const_iterator FindField(const Json& document, const std::string& name) {
    if (!document.is_object()) return document.end();
    if (const auto exact = document.find(name); exact != document.end()) return exact;
    for (auto member = document.begin(); member != document.end(); ++member) {
        if (strings::EqualsIgnoreCase(member.key(), name)) return member;
    }
    return document.end();
}

} // namespace

std::string MigrationManager::MigrateData(std::string_view modelName, std::string json) const {
    const std::string versionField = std::string(modelName).append(kVersionFieldName);
    Json document;
    ParseJson(document, json, modelName);
    // Read as the model is read, so that a version the model would take is the one the migrations go by.
    const auto found = FindField(document, versionField);
    const std::string fileVersion =
        found != document.end() ? found->get<std::string>() : document.value(versionField, std::string(kFirstVersion));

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
    for (const auto& [key, value] : document.items()) {
        // Another spelling of the field would be read in place of the new stamp.
        if (key == versionField || !strings::EqualsIgnoreCase(key, versionField)) stamped[key] = value;
    }
    stamped[versionField] = ProgramVersion();
    return stamped.dump(kIndent);
}

int MigrationManager::CompareVersions(std::string_view a, std::string_view b) {
    const auto order = ParseVersion(a) <=> ParseVersion(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace yard
