/*
 * Casts objects between types known only at run time. TypeIdOf stores a finder for its type here,
 * and CastObject and IsAssignable fall back on it when the declared bases give no answer.
 */
#include "framework/ioc/TypeId.h"

#include <mutex>
#include <unordered_map>

namespace yard {
namespace {

struct PartFinders {
    std::mutex mutex;
    std::unordered_map<TypeId, detail::PartFinder> byType;

    // Made on first use, so TypeIdOf also works during the static initialisation of other files.
    static PartFinders& Get() {
        static PartFinders finders;
        return finders;
    }
};

detail::PartFinder FindPartFinder(TypeId type) {
    PartFinders& finders = PartFinders::Get();
    const std::lock_guard lock(finders.mutex);
    const auto found = finders.byType.find(type);
    return found == finders.byType.end() ? nullptr : found->second;
}

} // namespace

TypeId detail::RememberPartFinder(TypeId type, PartFinder finder) {
    PartFinders& finders = PartFinders::Get();
    const std::lock_guard lock(finders.mutex);
    finders.byType.emplace(type, finder);
    return type;
}

void* CastObject(void* object, TypeId objectType, TypeId target) {
    // Declared bases come first, which spares the throw and catch inside a finder.
    if (void* declared = objectType->Cast(object, *target)) return declared;
    const detail::PartFinder finder = FindPartFinder(target);
    return finder ? finder(*objectType, object).value_or(nullptr) : nullptr;
}

bool IsAssignable(TypeId objectType, TypeId target) {
    const detail::PartFinder finder = FindPartFinder(target);
    // With a null object the finder tests the type alone: an optional that holds null still means
    // yes.
    return objectType->Is(*target) || (finder && finder(*objectType, nullptr).has_value());
}

} // namespace yard
