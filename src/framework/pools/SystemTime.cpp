/*
 * Measures wall-clock seconds from a fixed date or from a stored first use.
 */
#include "framework/pools/SystemTime.h"

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"

namespace yard::SystemTime {
namespace {

struct Launch {
    DateTime timeAtLaunch = Clock::Now();
};

} // namespace

double time() {
    // Creates the launch record, so that timeSinceLaunch also counts from here.
    PerRun<Launch>();
    return (Clock::Now() - DateTime::Min()).TotalSeconds();
}

double timeSinceLaunch() {
    const DateTime launch = PerRun<Launch>().timeAtLaunch;
    return (Clock::Now() - launch).TotalSeconds();
}

} // namespace yard::SystemTime
