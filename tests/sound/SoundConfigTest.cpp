/*
 * Checks where a sound setting or config comes from when several places offer one: a template
 * against masked overrides, and a provider's own table against added dictionaries. A tree of sound
 * events is also checked for its walking order and clean-up.
 */
#include "SoundTest.h"
#include "sound/config/HierarchicalSoundsConfig.h"
#include "sound/config/SoundDictionaryProvider.h"

namespace yard {
namespace {

using SoundConfigTest = SoundTest;

TEST_F(SoundConfigTest, OnlyMaskedSettingsOverrideTheTemplate) {
    // Both volume and priority are given, but the mask names Priority alone, so 0.9 is ignored in
    // favour of the template's 0.3. SetVolume then adds its own mask bit, while pitch stays with
    // the template.
    const auto config = LoadJson<SoundConfig>("Config", R"({"template": {"volume": 0.3, "pitch": 2, "priority": 7},
        "volume": 0.9, "priority": 9, "overrideMask": ["Priority"]})");
    EXPECT_EQ(config->Volume(), 0.3f);
    EXPECT_EQ(config->Priority(), 9);
    config->SetVolume(0.5f);
    EXPECT_EQ(static_cast<int>(config->Mask()), 8 + 16);
    EXPECT_EQ(config->Volume(), 0.5f);
    EXPECT_EQ(config->Pitch(), 2);
}

TEST_F(SoundConfigTest, KeysResolveOwnTableFirstAndLimitsStay) {
    SoundConfigMap configs;
    SoundLimitMap limits;
    SoundDictionaryProvider concrete(configs, limits);
    ISoundDictionaryProvider& provider = concrete;
    const auto table = [&](const std::string& name, int limit) {
        return LoadJson<InterchangeableSoundConfigsHolder>(
            name,
            fmt::format(
                R"({{"presetSoundConfigs": {{"keysList": ["own", "added"], "valuesList": [{{}}, {{"soundLimit": {}}}]}}}})",
                limit));
    };
    const auto first = table("First", 3), second = table("Second", 4);
    provider.AddSound("own", Silence(1));
    provider.AddSound("own", Silence(1), 2);
    provider.AddDictionary(first);
    provider.AddDictionary(second);

    // The dictionaries hold an empty config under this key, so a valid one must come from
    // AddSound.
    EXPECT_TRUE(provider.GetSoundConfig("own")->IsValidConfig());
    EXPECT_EQ(provider.GetSoundConfig("added")->SoundLimit(), 3);
    EXPECT_FALSE(provider.ContainsSound("added"));
    provider.AddDictionary(first);
    EXPECT_TRUE(Logged("SoundManager already contains dictionary First"));

    provider.RemoveDictionary(first);
    provider.RemoveDictionary(second);
    EXPECT_EQ(provider.GetSoundConfig("added"), nullptr);
    // The limit outlives both dictionaries. It is 4, from Second, although lookups of the key gave
    // First's config with 3.
    EXPECT_EQ(limits, (SoundLimitMap{{"added", 4}}));
}

TEST_F(SoundConfigTest, EventsAreWalkedTopLevelFirstThenInnermostFirst) {
    const auto config = LoadJson<HierarchicalSoundsConfig>("Tree", R"({
        "SoundCategories": [{"Sounds": [{"SoundEventName": "outer", "SoundConfigs": [null, {}]}],
                             "SoundCategories": [{"Sounds": [{"SoundEventName": "inner", "SoundConfigs": [null]}]}]}],
        "Sounds": [{"SoundEventName": "top"}]})");
    std::vector<std::string> names;
    config->WalkRecursively([&](const Sound& sound) { names.push_back(sound.soundEventName); });
    EXPECT_THAT(names, ElementsAre("top", "inner", "outer"));
    // Only "outer" has a config that is not null, so it alone survives.
    config->RemoveEmptyEntries();
    EXPECT_EQ(config->GetCount(), 1);
}

} // namespace
} // namespace yard
