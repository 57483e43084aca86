#pragma once

#include <string>
#include <string_view>

#include "catalogue/ContextMenuData.h"
#include "catalogue/MenuItemsConfig.h"
#include "engine/core/Json.h"
#include "engine/reflect/Serializer.h"
#include "shell/model/Migration1_1_0.h"
#include "shell/model/MigrationManager.h"
#include "shell/model/Player.h"
#include "world/ports/IConfigs.h"

namespace yard::fuzz {

/// A catalogue with one consumable that old saves know by its former name and one that they lack.
class MigrationConfigs final : public IConfigs {
public:
    MigrationConfigs() {
        auto renamed = std::make_shared<ItemData>();
        renamed->id = "buddy";
        renamed->gameName = "Buddy";
        renamed->isConsumable = true;
        auto added = std::make_shared<ItemData>();
        added->id = "robot";
        added->gameName = "Robot";
        added->isConsumable = true;
        _items.consumables = {renamed, added};
    }
    const MenuItemsConfig& GetMenuItemsConfig() const override { return _items; }
    const ContextMenuData& GetContextMenuData() const override { return _menu; }

private:
    MenuItemsConfig _items;
    ContextMenuData _menu;
};

/// Loads a saved player as the game does (migrate, parse, read leniently). A text that is taken must save and load
/// again to the same text, and its migrated form must need no further migration; one that is refused must be refused
/// with an error the loader catches.
inline std::string CheckPlayerModel(std::string_view bytes) {
    static const MigrationConfigs configs;
    MigrationManager migrations;
    migrations.AddPartialMigration(std::make_shared<Migration1_1_0>(configs));
    const std::string name = "Player";
    Player player;
    std::string migrated;
    try {
        migrated = migrations.MigrateData(name, std::string(bytes));
        Json document;
        ParseJson(document, migrated);
        ReadValue(document, ValueTypeOf<Player>(), &player, {.lenient = true});
    } catch (const std::exception&) {
        return {};
    }
    const std::string saved = ToJsonText(player);
    // The loader keeps the migrated text in place of the old one: the next start takes it as it stands.
    if (migrated != bytes) {
        try {
            if (migrations.MigrateData(name, migrated) != migrated) return "a migrated player is migrated again";
        } catch (const std::exception& error) {
            return std::string("a migrated player does not load: ") + error.what();
        }
    }
    Player again;
    try {
        const std::string migrated = migrations.MigrateData(name, saved);
        ReadJsonText(migrated, again);
    } catch (const std::exception& error) {
        return std::string("a saved player does not load: ") + error.what();
    }
    if (const std::string loaded = ToJsonText(again); loaded != saved) {
        return "a saved player loads differently:\n" + saved + "\n" + loaded;
    }
    return {};
}

} // namespace yard::fuzz
