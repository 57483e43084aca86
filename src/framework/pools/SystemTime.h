#pragma once

/// The local wall clock in seconds. It runs on while the game is paused, and jumps when the date is set.
namespace yard::SystemTime {

/// Since midnight on 1 January of year 1.
double time();
/// Since the first use in this run.
double timeSinceLaunch();

} // namespace yard::SystemTime
