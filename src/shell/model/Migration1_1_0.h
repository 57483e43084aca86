#pragma once

#include "engine/core/JsonFwd.h"
#include "shell/model/MigrationManager.h"

namespace yard {

class IConfigs;

/// Version 1.1.0 turned buddies into consumables keyed by item id, and brought the guided tutorial and item hints.
class Migration1_1_0 final : public IMigration {
public:
    explicit Migration1_1_0(const IConfigs& configs) : _configs(configs) {}

    std::string_view Version() const override { return "1.1.0"; }
    std::string Migrate(const std::string& json) const override;

private:
    void MigrateToConsumables(Json& document) const;

    const IConfigs& _configs;
};

} // namespace yard
