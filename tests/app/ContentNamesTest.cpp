#include <gmock/gmock.h>

#include <set>

#include "ads_analytics/AdsContentNames.h"
#include "catalogue/GameContentNames.h"
#include "devmenu/DevMenuContentNames.h"
#include "engine/assets/Resources.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "framework/ServicesContentNames.h"
#include "host/HostContentNames.h"
#include "sound/SoundContentNames.h"
#include "sound/SoundName.h"
#include "sound/config/HierarchicalSoundsConfig.h"
#include "support/game/GameTest.h"
#include "world/GameLayers.h"

namespace yard {
namespace {

/// The tags that some object of a template or scene carries.
std::set<std::string, std::less<>> CarriedTags() {
    std::set<std::string, std::less<>> tags;
    for (const std::string_view folder : {"Prefabs", "Scenes"}) {
        for (const std::string& path : Resources::List(folder, ".json")) {
            const SceneObject* original = Resources::FindTemplate(path);
            if (!original) continue;
            original->Walk(true, [&](const SceneObject& each) {
                if (!each.Tag().empty()) tags.insert(each.Tag());
                return true;
            });
        }
    }
    return tags;
}

constexpr const char* kKindNames[] = {"tag", "layer", "sorting layer", "template", "asset", "document", "folder"};

bool IsProvided(const ContentName& name, const std::set<std::string, std::less<>>& tags) {
    switch (name.kind) {
        case ContentKind::Tag: return tags.contains(name.name);
        case ContentKind::Layer: return Layers::Find(name.name) >= 0;
        case ContentKind::SortingLayer:
            return std::ranges::count(SortingLayer::All(), name.name, &SortingLayer::Name) > 0;
        case ContentKind::Template: return Resources::FindTemplate(name.name) != nullptr;
        case ContentKind::Asset: return Resources::Find(name.type(), name.name) != nullptr;
        case ContentKind::Document: return Resources::Locate(std::string(name.name) + ".json").has_value();
        case ContentKind::Folder: return !Resources::List(name.type(), name.name).empty();
    }
    return false;
}

using ContentNamesTest = GameTest;

// What code asks for by name fails only when it is asked: a fragment that never finds a limb, a layer mask that
// misses what it means, a sound that is silent. Every such name is declared beside its floor's constants.
TEST_F(ContentNamesTest, TheContentProvidesEveryNameThatCodeAsksFor) {
    Play("boot veteran");
    const auto tags = CarriedTags();
    for (const auto& names : {EngineContentNames(), HostContentNames(), ServicesContentNames(), SoundContentNames(),
                              AdsContentNames(), GameContentNames(), DevMenuContentNames()}) {
        for (const ContentName& name : names) {
            if (!name.unusedBecause.empty()) continue;
            EXPECT_TRUE(IsProvided(name, tags)) << name.name << " (" << kKindNames[static_cast<int>(name.kind)] << ")";
        }
    }
}

TEST_F(ContentNamesTest, EveryLayerThatCodeTestsByNumberHasItsNameThere) {
    Play("boot veteran");
    for (const auto& [number, name] : GameLayers::kNamed) EXPECT_EQ(Layers::Find(name), number) << name;
}

// Templates name their sounds by these events, and code plays some of them directly.
TEST_F(ContentNamesTest, EverySoundEventHasAConfiguration) {
    Play("boot veteran");
    std::set<std::string, std::less<>> configured;
    HierarchicalSoundsConfig::SharedInstance()->WalkRecursively([&](const Sound& sound) {
        if (!sound.soundConfigs.empty()) configured.insert(sound.soundEventName);
    });
    for (const Enumerator& value : TypeOf<SoundName>().enumerators) {
        const auto sound = static_cast<SoundName>(value.value);
        if (sound == SoundName::None) continue;
        EXPECT_TRUE(configured.contains(SoundEventKey(sound))) << value.name;
    }
}

} // namespace
} // namespace yard
