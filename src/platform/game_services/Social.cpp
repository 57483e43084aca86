/*
 * Keeps the active platform in a slot held by `PerRun` and returns a reference to it, through
 * which callers read or replace it.
 */
#include "platform/game_services/Social.h"

#include "engine/core/PerRun.h"

namespace yard::social {
namespace {

struct ActiveSocialPlatform {
    std::shared_ptr<ISocialPlatform> platform;
};

} // namespace

std::shared_ptr<ISocialPlatform>& ActivePlatform() {
    return PerRun<ActiveSocialPlatform>().platform;
}

} // namespace yard::social
