#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "interaction/custom_objects/SavedObjects.h"

namespace yard::fuzz {

/// Whether a record keeps what it held across a write and a read. Angles pass through a quaternion, so they may move
/// by a rounding error.
inline bool SameRecord(const MajorSavedObject& a, const MajorSavedObject& b) {
    const auto sameAngle = [](float x, float y) { return std::abs(std::remainder(x - y, 360.0f)) < 1e-3f; };
    if (a.name != b.name || a.centerPoint != b.centerPoint) return false;
    if (a.listOfObjects.size() != b.listOfObjects.size()) return false;
    if (a.listOfConnections.size() != b.listOfConnections.size()) return false;
    for (std::size_t i = 0; i < a.listOfObjects.size(); ++i) {
        const MinorSavedObject &x = a.listOfObjects[i], &y = b.listOfObjects[i];
        if (x.type != y.type || x.pos != y.pos || !sameAngle(x.angle, y.angle) || x.scale != y.scale || x.id != y.id) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.listOfConnections.size(); ++i) {
        const ConnectionSavedObject &x = a.listOfConnections[i], &y = b.listOfConnections[i];
        if (x.type != y.type || x.length != y.length || x.firstObjConnectionPos != y.firstObjConnectionPos ||
            x.nextObjConnectionPos != y.nextObjConnectionPos) {
            return false;
        }
    }
    return true;
}

/// A record that is taken must write out and parse back to the same record.
inline std::string CheckCustomObject(std::string_view bytes) {
    MajorSavedObject record;
    try {
        record = MajorSavedObject::Parse(bytes);
    } catch (const std::exception&) {
        return {};
    }
    const std::string saved = record.ToJsonText();
    try {
        if (!SameRecord(MajorSavedObject::Parse(saved), record)) return "a written record reads differently:\n" + saved;
    } catch (const std::exception& error) {
        return std::string("a written record does not parse: ") + error.what() + "\n" + saved;
    }
    return {};
}

} // namespace yard::fuzz
