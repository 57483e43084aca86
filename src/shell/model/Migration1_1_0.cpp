/*
 * Turns the text of an older player save into the 1.1.0 layout. Migrate parses it once, passes the
 * same document through four steps that edit it in place, and dumps it again. The steps that add a
 * whole part first check that the save has none.
 */
#include "shell/model/Migration1_1_0.h"

#include "catalogue/MenuItemsConfig.h"
#include "engine/core/Json.h"
#include "engine/reflect/Serializer.h"
#include "shell/model/JsonExtensions.h"
#include "shell/model/PlayerCreator.h"
#include "world/ports/IConfigs.h"

namespace yard {

namespace {

using NameTable = std::map<std::string, std::string>;

void RenameTutorialProgress(Json& document) {
    document = JsonExtensions::Rename(document, NameTable{{"TutorialProgress", "VideoTutorialProgress"}});
}

/// A player from before the tutorial is spared it, and still gets its reward.
void AddNewTutorialProgress(Json& document) {
    if (document.contains("TutorialsProgress")) return;
    model::TutorialsProgress progress;
    // isRewardGranted keeps its default of false, which leaves the reward still to be given.
    progress.progressData.push_back({.type = TutorialType::Shooting, .isCompleted = true});
    WriteJson(document["TutorialsProgress"], progress);
}

void AddItemsHintsProgress(Json& document) {
    if (!document.contains("HintsProgress")) WriteJson(document["HintsProgress"], model::ItemHintsProgress());
}

} // namespace

std::string Migration1_1_0::Migrate(const std::string& json) const {
    Json document;
    ParseJson(document, json);
    MigrateToConsumables(document);
    RenameTutorialProgress(document);
    AddNewTutorialProgress(document);
    AddItemsHintsProgress(document);
    return document.dump(2);
}

void Migration1_1_0::MigrateToConsumables(Json& document) const {
    NameTable names{{"Buddies", "Consumables"}, {"BuddyDic", "ConsumablesDict"}};
    if (document.contains("Buddies") && document["Buddies"].contains("BuddyDic")) {
        Json& buddies = document["Buddies"]["BuddyDic"];
        for (const auto& item : _configs.GetMenuItemsConfig().consumables) {
            if (buddies.contains(item->gameName)) {
                // The rename below changes member names only, so the id stored as a value is set
                // here.
                buddies[item->gameName]["Name"] = item->id;
                names.emplace(item->gameName, item->id);
            } else if (item->isConsumable) {
                WriteJson(buddies[item->id], PlayerCreator::CreateConsumable(*item));
            }
        }
    }
    // Comes last because the loop finds entries by gameName, and `buddies` refers into the
    // document that is replaced here. An entry keyed "Rex" whose item has the id "dog" ends up
    // under "dog".
    document = JsonExtensions::Rename(document, names);
}

} // namespace yard
