#pragma once

namespace yard {

/// Asks the system to back the ordinary heap with large pages from here on, where it can. A scene of hundreds of
/// characters walks tens of megabytes every step, scattered over thousands of small objects; in small pages nearly
/// every object needs an address translation of its own, which the processor cannot keep for all of them. The heap's
/// next quarter of a gigabyte is set aside in one range (address space only: memory is taken as it is first touched)
/// and that range is marked for large pages. Only the first call does anything; it is a no-op where the allocator or
/// the system offers no such thing, and under the address sanitizer, which brings its own heap.
void BackHeapWithLargePages();

} // namespace yard
