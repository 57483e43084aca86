/*
 * Stores values in a tree of named nodes and tells listeners about writes. DataState splits a
 * dotted path into segments, and StateLeaf consumes one segment per level until the last, which
 * names the value. Writes go through Store, which updates the tree before it calls the listeners
 * of that path.
 */
#include "framework/state/DataState.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "framework/helpers/Errors.h"

namespace yard {
namespace {

std::vector<std::string> SplitPath(const std::string& path) {
    return strings::Split(path, '.');
}

} // namespace

const std::any* StateLeaf::Find(Segments path) const {
    // The path needs at least one segment. For "analytics.unlocked_skins", the first step enters
    // the child "analytics" and the second looks up the value "unlocked_skins" there.
    if (path.size() == 1) {
        const auto value = _values.find(path.front());
        return value == _values.end() ? nullptr : &value->second;
    }
    const auto child = _leaves.find(path.front());
    return child == _leaves.end() ? nullptr : child->second.Find(path.subspan(1));
}

void StateLeaf::Set(Segments path, std::any value) {
    if (path.size() == 1) {
        _values[path.front()] = std::move(value);
    } else {
        // Indexing creates the nodes that are missing on the way, whereas Find and Remove create
        // none.
        _leaves[path.front()].Set(path.subspan(1), std::move(value));
    }
}

void StateLeaf::Remove(Segments path) {
    if (path.size() == 1) {
        // With values at "a" and "a.b", removing "a" drops both; with a value at "a.b" alone, it
        // drops nothing.
        if (_values.erase(path.front()) > 0) _leaves.erase(path.front());
    } else if (const auto child = _leaves.find(path.front()); child != _leaves.end()) {
        child->second.Remove(path.subspan(1));
    }
}

void DataState::Remove(const std::string& path) {
    _leaf.Remove(SplitPath(path));
}

void DataState::AddListener(const std::string& valueName, StateCallback callback) {
    // The group is copied now, so a later Listen does not move this listener.
    _listeners.push_back({std::move(callback), _currentGroup, valueName});
}

void DataState::RemoveListener(const std::string& valueName) {
    const auto listener = std::ranges::find(_listeners, valueName, &StateListener::listenValue);
    if (listener != _listeners.end()) _listeners.erase(listener);
}

void DataState::Stop(const std::string& groupName) {
    std::erase_if(_listeners, [&](const StateListener& listener) { return listener.groupName == groupName; });
}

const std::any* DataState::Find(const std::string& path, const std::type_info& expected) const {
    const std::any* stored = _leaf.Find(SplitPath(path));
    // The match is exact, without conversions: a stored int cannot be read as a long.
    if (stored && stored->type() != expected) throw InvalidCastError("The state '" + path + "' is of another type.");
    return stored;
}

void DataState::Store(const std::string& path, const std::any& value, const std::any& absentValue) {
    const std::vector<std::string> segments = SplitPath(path);
    const std::any* stored = _leaf.Find(segments);
    // Copied before the write, because stored points into the tree and Set overwrites what it
    // points to. The old value may be of another type than the new one.
    const std::any oldValue = stored ? *stored : absentValue;
    _leaf.Set(segments, value);

    // A listener may add or remove listeners.
    for (const StateListener& listener : std::vector(_listeners)) {
        // The loop runs over a copy, so a listener removed during this round is still called in
        // it, and one added has to wait for the next write.
        if (listener.listenValue == path && listener.updateCallback) listener.updateCallback(oldValue, value);
    }
}

} // namespace yard
