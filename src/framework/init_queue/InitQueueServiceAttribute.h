#pragma once

#include <utility>
#include <vector>

#include "framework/ioc/TypeId.h"

namespace yard {

/// A class's place in the initialization queue:
///
///     type.Attribute(InitQueueServiceAttribute(-250, TypeIdOf<IScheduler>()));
struct InitQueueServiceAttribute {
    /// Lower starts earlier.
    int order;
    /// The interface under which the finished service is registered; null leaves it unregistered.
    TypeId bindTo;
    /// For the reader: the queue goes by the order alone.
    std::vector<TypeId> dependencies;

    explicit InitQueueServiceAttribute(int place, TypeId abstraction = nullptr, std::vector<TypeId> needed = {})
        : order(place), bindTo(abstraction), dependencies(std::move(needed)) {
        std::erase(dependencies, nullptr);
    }
};

} // namespace yard
