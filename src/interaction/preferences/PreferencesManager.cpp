/*
 * Loads the live preferences when a sandbox starts. Initialize parses the JSON resource into a
 * fresh record and makes it current; if that throws, it logs the failure and builds the record
 * from the old key-value store instead. ReadLegacyStore translates the store's strings and floats
 * field by field, using the parsers at the top for the resolution.
 */
#include "interaction/preferences/PreferencesManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

namespace {

constexpr int kLegacyIterations = 16;
// The slider's range for the iterations.
constexpr float kFewestIterations = 1;
constexpr float kMostIterations = 128;

// The whole text must be a number: "1080p", an empty text, a leading space and a value too large
// for int all give none.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// "1920x1080"; "automatic", nothing, or anything else that is not of that form gives none.
std::optional<Preferences::ScreenSize> ParseResolution(std::string_view text) {
    // Splits at the first 'x', so in "1920x1080x60" the height would be "1080x60", which ParseInt
    // turns down.
    const auto separator = text.find('x');
    if (separator == std::string_view::npos) return std::nullopt;
    const auto width = ParseInt(text.substr(0, separator));
    const auto height = ParseInt(text.substr(separator + 1));
    if (!width || !height) return std::nullopt;
    return Preferences::ScreenSize{*width, *height};
}

} // namespace

void PreferencesManager::Initialize() {
    try {
        const auto resource = Resources::Load<TextAsset>(kPath);
        // Reading into a local record keeps a failure halfway from leaving Current partly changed.
        Preferences loaded;
        // Lenient: keys that name no field are ignored; a value of the wrong type still fails.
        ReadJsonText(Required(resource).text, loaded, {.source = std::string(kPath), .lenient = true});
        Current() = loaded;
    } catch (const std::exception& failure) {
        Log::Error("Failed to load preferences file: {}", failure.what());
        Current() = ReadLegacyStore();
    }
}

Preferences PreferencesManager::ReadLegacyStore() {
    return ReadLegacyStore(KeyValueStore::Main());
}

Preferences PreferencesManager::ReadLegacyStore(const KeyValueStore& store) {
    // The comparison is exact, so a stored text other than the "on" word counts as off.
    const auto isOn = [&](std::string_view key, std::string_view fallback, std::string_view on = "on") {
        return store.GetString(key, fallback) == on;
    };

    // Settings without a line below keep the defaults of Preferences. The fallbacks for missing
    // keys are separate from those defaults: without "crushForce" the result is 1, while a fresh
    // record has 0.5.
    Preferences legacy;
    legacy.dropOnDeath = isOn("dropOnDeath", "on");
    legacy.limbCrushing = isOn("crushing", "on");
    legacy.tracerBullets = isOn("tracers", "off");
    legacy.fancyEffects = isOn("extraDecals", "on");
    legacy.decals = isOn("decals", "on");
    legacy.showOutlines = isOn("showOutlines", "on");
    legacy.logDebugMessages = isOn("logDebug", "off");
    legacy.showFramerate = isOn("showFramerate", "disabled", "enabled");
    legacy.zoomSensitivity = store.GetFloat("zoomSensitivity", 1);
    legacy.shakeIntensity = store.GetFloat("shakeIntensity", 1);
    legacy.slowMotionSpeed = store.GetFloat("slowMoSpeed", 20);
    legacy.crushForceMultiplier = store.GetFloat("crushForce", 1);
    legacy.collisionType =
        store.GetString("collision", "discrete") == "continuous" ? CollisionType::Continuous : CollisionType::Discrete;
    // Halves go to the even neighbour. A count beyond the slider's range is held to it; one that is no number gives the
    // default.
    const float iterations = store.GetFloat("physicsIterations", kLegacyIterations);
    // NaN must be caught first, since std::clamp would let it through and its conversion to int is
    // undefined. Otherwise 2.5 gives 2 and 500 gives 128.
    legacy.physicsIterations =
        std::isnan(iterations)
            ? kLegacyIterations
            : static_cast<int>(std::clamp(std::nearbyint(iterations), kFewestIterations, kMostIterations));
    legacy.resolution = ParseResolution(store.GetString("resolution", "automatic"));
    return legacy;
}

} // namespace yard
