/*
 * Works out the kind of network from the system's interface list and announces changes. The
 * constructor takes a first reading, and the poll phase then repeats it once the refresh time has
 * passed. An override takes the place of the system's answer but goes through the same refresh, so
 * both are announced alike.
 */
#include "engine/net/Connectivity.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/scene/Engine.h"

namespace yard {
namespace {

constexpr double kRefreshSeconds = 1;
constexpr std::array<std::string_view, 3> kMobileInterfacePrefixes = {"ww", "rmnet", "ppp"};

NetworkKind KindOf(const ifaddrs& interface) {
    constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
    // Equal only when both working flags are set and the loopback flag is not.
    const bool works = (interface.ifa_flags & (kWorking | IFF_LOOPBACK)) == kWorking;
    // An interface can be listed without an address, so the pointer is checked first.
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    if (!works || (family != AF_INET && family != AF_INET6)) return NetworkKind::None;

    const std::string_view name = interface.ifa_name;
    const auto startsName = [name](std::string_view prefix) { return name.starts_with(prefix); };
    return std::ranges::any_of(kMobileInterfacePrefixes, startsName) ? NetworkKind::Mobile : NetworkKind::Local;
}

NetworkKind AskSystem() {
    if (Engine::Config().simulated) return NetworkKind::Local;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkKind::None;
    NetworkKind best = NetworkKind::None;
    // Relies on the order None, Mobile, Local in the enum: with both a mobile and a local
    // interface working, the result is Local.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) best = std::max(best, KindOf(*each));
    freeifaddrs(interfaces);
    return best;
}

} // namespace

Connectivity::Connectivity() {
    Refresh();
    Engine::On(Phase::Poll) += {this, &Connectivity::RefreshWhenDue};
}

NetworkKind Connectivity::Current() {
    return PerRun<Connectivity>()._kind;
}

Event<NetworkKind>& Connectivity::Changed() {
    return PerRun<Connectivity>()._changed;
}

void Connectivity::Override(std::optional<NetworkKind> kind) {
    Connectivity& self = PerRun<Connectivity>();
    self._override = kind;
    self.Refresh();
}

void Connectivity::RefreshWhenDue() {
    if (Time::PreciseUnscaled() >= _nextRefreshTime) Refresh();
}

void Connectivity::Refresh() {
    _nextRefreshTime = Time::PreciseUnscaled() + kRefreshSeconds;
    const NetworkKind kind = _override ? *_override : AskSystem();
    // The new kind is stored before the event fires, so a handler that calls Current() already
    // sees it.
    if (std::exchange(_kind, kind) != kind) _changed(kind);
}

} // namespace yard
