#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace yard {

/// A map that is walked in the order its keys were first added. Keys need only `==`.
///
/// Look-up is linear: it is meant for tens of entries. Adding or removing invalidates pointers and iterators.
/// It can be used like a standard map too, so generic code works on it.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) Set(entry.first, entry.second);
    }

    /// The value under the key, or null.
    template <class K>
    Value* Find(const K& key) {
        const auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }
    template <class K>
    const Value* Find(const K& key) const {
        const auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }

    /// Adds or replaces. A replaced entry keeps its place.
    Value& Set(Key key, Value value) {
        if (Value* existing = Find(key)) return *existing = std::move(value);
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    /// Adds unless the key is there, and says whether it did.
    bool TryAdd(Key key, Value value) {
        if (contains(key)) return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    /// Throws std::invalid_argument when the key is there already.
    void Add(Key key, Value value) {
        if (!TryAdd(std::move(key), std::move(value))) throw std::invalid_argument("The key is already in the map");
    }

    /// Says whether the key was there.
    template <class K>
    bool Remove(const K& key) {
        const auto entry = find(key);
        if (entry == end()) return false;
        _entries.erase(entry);
        return true;
    }

    /// Adds a default value when the key is missing.
    Value& operator[](const Key& key) {
        Value* existing = Find(key);
        return existing ? *existing : _entries.emplace_back(key, Value()).second;
    }

    /// Throws std::out_of_range when the key is missing.
    template <class K>
    Value& at(const K& key) {
        return Required(Find(key));
    }
    template <class K>
    const Value& at(const K& key) const {
        return Required(Find(key));
    }

    template <class K>
    iterator find(const K& key) {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    template <class K>
    const_iterator find(const K& key) const {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    template <class K>
    bool contains(const K& key) const {
        return find(key) != end();
    }

    iterator erase(const_iterator entry) { return _entries.erase(entry); }
    void clear() { _entries.clear(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    /// Equal maps have the same entries in the same order.
    bool operator==(const OrderedMap&) const = default;

private:
    template <class V>
    static V& Required(V* value) {
        if (!value) throw std::out_of_range("The key is not in the map");
        return *value;
    }

    std::vector<value_type> _entries;
};

} // namespace yard
