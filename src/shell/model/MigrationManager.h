#pragma once

#include <memory>
#include <string>
#include <vector>

namespace yard {

/// Brings the text of a saved model up to one version.
class IMigration {
public:
    virtual ~IMigration() = default;

    /// The version it produces.
    virtual std::string_view Version() const = 0;
    virtual std::string Migrate(const std::string& json) const = 0;
};

class MigrationManager {
public:
    static constexpr std::string_view kVersionFieldName = "ModelVersion";
    static constexpr std::string_view kFirstVersion = "1.0.0";

    void AddPartialMigration(std::shared_ptr<IMigration> migration) { _migrations.push_back(std::move(migration)); }

    /// Runs, in order, every migration newer than the text's "<modelName>ModelVersion" and stamps the result with the
    /// program's version. Gives the text back unchanged if none is due. Throws on malformed text or versions.
    std::string MigrateData(std::string_view modelName, std::string json) const;

    /// Negative if `a` is older. Only the first three numbers count.
    static int CompareVersions(std::string_view a, std::string_view b);

private:
    std::vector<std::shared_ptr<IMigration>> _migrations;
};

} // namespace yard
