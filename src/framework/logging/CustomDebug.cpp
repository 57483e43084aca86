/*
 * Passes log entries on only while Enable says that this is a debug build, and adds the name of
 * the object they are about. Enable gives the simulated answer if there is one, otherwise the real
 * one.
 */
#include "framework/logging/CustomDebug.h"

#include <atomic>
#include <optional>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "platform/device/BuildInfo.h"

namespace yard::CustomDebug {
namespace {

// Empty means that nothing is simulated.
std::atomic<std::optional<bool>> simulatedDebugBuild;

std::string NameOf(const Object* context) {
    if (const auto* object = dynamic_cast<const SceneObject*>(context)) return object->Path();
    if (const auto* component = dynamic_cast<const Component*>(context)) return component->Owner().Path();
    if (const auto* asset = dynamic_cast<const Asset*>(context)) return asset->AssetName();
    return {};
}

void Write(LogLevel level, std::string_view message, const Object* context) {
    // The check comes first, so no path is looked up for an entry that is dropped.
    if (Enable()) yard::Log::Write(level, message, NameOf(context));
}

} // namespace

bool Enable() {
    return simulatedDebugBuild.load().value_or(BuildInfo::IsDebugBuild());
}

Subscription Simulate(bool isDebugBuild) {
    // Puts back the earlier answer, not an empty one, so simulations can be nested. They must be
    // dropped newest first, or an older answer comes back and stays.
    return Subscription([previous = simulatedDebugBuild.exchange(isDebugBuild)] { simulatedDebugBuild = previous; });
}

void Log(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}

void LogWarning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}

void LogError(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

} // namespace yard::CustomDebug
