#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/helpers/Errors.h"

namespace yard {

/// A map in insertion order whose stored form is two parallel lists, "keysList" and "valuesList". Reading them rebuilds
/// the map: a repeated key keeps its last value, and a surplus on either side is dropped. Later changes to the map are
/// not written back to the lists. Derive with `type.Base<SerializableDictionary>()`, or use it as it is.
template <class Key, class Value>
class SerializableDictionary {
public:
    static void Describe(TypeBuilder<SerializableDictionary>& type) {
        type.Property("keysList", &SerializableDictionary::KeysList, &SerializableDictionary::SetKeysList);
        type.Property("valuesList", &SerializableDictionary::ValuesList, &SerializableDictionary::SetValuesList);
    }

    int Count() const { return static_cast<int>(_dictionary.size()); }
    auto Keys() const { return std::views::keys(_dictionary); }
    auto Values() const { return std::views::values(_dictionary); }
    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

    bool ContainsKey(const Key& key) const { return _dictionary.contains(key); }
    bool ContainsValue(const Value& value) const { return std::ranges::count(Values(), value) > 0; }
    /// Null when the key is missing.
    const Value* TryGetValue(const Key& key) const { return _dictionary.Find(key); }
    const Value& operator[](const Key& key) const {
        if (const Value* value = TryGetValue(key)) return *value;
        throw KeyNotFoundError("The key is not in the dictionary.");
    }
    Value Get(const Key& key, Value defaultValue) const { return ContainsKey(key) ? (*this)[key] : defaultValue; }

    void Set(Key key, Value value) { _dictionary.Set(std::move(key), std::move(value)); }
    /// Throws when the key is present.
    void Add(Key key, Value value) { _dictionary.Add(std::move(key), std::move(value)); }
    bool Remove(const Key& key) { return _dictionary.Remove(key); }
    void Clear() { _dictionary.clear(); }

private:
    const std::vector<Key>& KeysList() const { return _keysList; }
    const std::vector<Value>& ValuesList() const { return _valuesList; }
    void SetKeysList(std::vector<Key> keys) {
        _keysList = std::move(keys);
        Rebuild();
    }
    void SetValuesList(std::vector<Value> values) {
        _valuesList = std::move(values);
        Rebuild();
    }
    void Rebuild() {
        Clear();
        for (std::size_t i = 0; i < std::min(_keysList.size(), _valuesList.size()); ++i)
            Set(_keysList[i], _valuesList[i]);
    }

    std::vector<Key> _keysList;
    std::vector<Value> _valuesList;
    OrderedMap<Key, Value> _dictionary;
};

} // namespace yard
