#pragma once

#include <any>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace yard {

/// Called with the old and the new value of a path.
using StateCallback = std::function<void(const std::any& oldValue, const std::any& newValue)>;

/// A node of the state tree. One name can stand for a value and for a child node at the same time.
class StateLeaf {
public:
    using Segments = std::span<const std::string>;

    /// Null when the value is absent.
    const std::any* Find(Segments path) const;
    void Set(Segments path, std::any value);
    /// Removes the value together with the child node of its name. Without such a value it removes nothing.
    void Remove(Segments path);

private:
    std::map<std::string, std::any> _values;
    std::map<std::string, StateLeaf> _leaves;
};

/// Values of any type in memory, addressed by dotted paths such as "analytics.unlocked_skins".
class DataState {
public:
    /// False, and the type's default, when the path holds no value. Throws InvalidCastError for another type.
    template <class T>
    bool TryGet(const std::string& path, T& value) const {
        const std::any* stored = Find(path, typeid(T));
        value = stored ? std::any_cast<const T&>(*stored) : T{};
        return stored != nullptr;
    }

    template <class T>
    T Get(const std::string& path) const {
        T value;
        TryGet(path, value);
        return value;
    }

    /// Tells the listeners of exactly this path, also when the value stays the same.
    template <class T>
    void Set(const std::string& path, T value) {
        Store(path, std::move(value), T{});
    }

    /// Tells no listener.
    void Remove(const std::string& path);

    /// The listener joins the current group.
    void AddListener(const std::string& valueName, StateCallback callback);
    /// Removes the oldest listener of the path.
    void RemoveListener(const std::string& valueName);
    /// Makes a group the current one.
    void Listen(const std::string& groupName) { _currentGroup = groupName; }
    /// Removes all listeners of a group.
    void Stop(const std::string& groupName);

private:
    struct StateListener {
        StateCallback updateCallback;
        std::string groupName;
        std::string listenValue;
    };

    const std::any* Find(const std::string& path, const std::type_info& expected) const;
    void Store(const std::string& path, const std::any& value, const std::any& absentValue);

    std::vector<StateListener> _listeners;
    StateLeaf _leaf;
    std::string _currentGroup = "default";
};

} // namespace yard
