/*
 * Builds the run's host settings in layers: the member defaults, then the shipped asset, then the
 * player's own file, and last a trim of the addresses. The first call to Current does all this and
 * later calls return the same object, so an edit to the file counts from the next run.
 */
#include "host/HostSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/scene/Engine.h"

namespace yard {
namespace {

/// The file is the player's own writing, so a faulty one is reported and left where it is.
void ApplyOverrides(HostSettings& settings) {
    const std::filesystem::path file = Engine::Config().dataFolder / HostSettings::kOverrideFileName;
    try {
        HostSettings changed = settings;
        // Read into a copy, so that a file that fails halfway leaves no member changed. The copy
        // starts from the present values, which keeps those the file does not mention. A missing
        // file counts as an empty object.
        ReadJsonText(files::ReadIfExists(file).value_or("{}"), changed, {.source = file.string(), .lenient = true});
        settings = changed;
    } catch (const std::runtime_error& error) {
        Log::Error("The settings file is ignored: {}", error.what());
    }
}

struct RunSettings {
    RunSettings() {
        if (const auto shipped = Resources::FindByTypeName<HostSettings>()) settings = *shipped;
        ApplyOverrides(settings);
        // Comes after both layers, so that a slash from either is removed and a path that starts
        // with one can be appended without doubling it.
        for (std::string* url : {&settings.timeServiceUrl, &settings.storeUrl, &settings.manifestUrl}) {
            *url = std::string(strings::TrimEnd(*url, "/"));
        }
    }

    HostSettings settings;
};

} // namespace

void ScreenRotationFlags::Describe(TypeBuilder<ScreenRotationFlags>& type) {
    type.Field("portrait", &ScreenRotationFlags::portrait);
    type.Field("portraitUpsideDown", &ScreenRotationFlags::portraitUpsideDown);
    type.Field("landscapeLeft", &ScreenRotationFlags::landscapeLeft);
    type.Field("landscapeRight", &ScreenRotationFlags::landscapeRight);
}

void HostSettings::Describe(TypeBuilder<HostSettings>& type) {
    type.Base<Asset>();
    type.Field("timeServiceUrl", &HostSettings::timeServiceUrl);
    type.Field("storeUrl", &HostSettings::storeUrl);
    type.Field("manifestUrl", &HostSettings::manifestUrl);
    type.Field("autoRotation", &HostSettings::autoRotation);
}

HostSettings& HostSettings::Current() {
    return PerRun<RunSettings>().settings;
}

} // namespace yard
