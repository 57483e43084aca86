#pragma once

#include <optional>
#include <ranges>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

/// A map that templates store as two parallel lists, "m_keys" and "m_values". Unlike SerializableDictionary it writes
/// out what it holds now. Lists of different lengths change nothing; a repeated key keeps its last value.
template <class Key, class Value>
class TrueSerializableDictionary : public OrderedMap<Key, Value> {
public:
    using Map = OrderedMap<Key, Value>;

    TrueSerializableDictionary() = default;
    explicit TrueSerializableDictionary(const Map& other) : Map(other) {}

    static void Describe(TypeBuilder<TrueSerializableDictionary>& type) {
        type.Property("m_keys", &TrueSerializableDictionary::StoredKeys, &TrueSerializableDictionary::RestoreKeys);
        type.Property("m_values", &TrueSerializableDictionary::StoredValues,
                      &TrueSerializableDictionary::RestoreValues);
    }

    void CopyFrom(const Map& other) { Map::operator=(other); }

private:
    std::vector<Key> StoredKeys() const {
        const auto keys = std::views::keys(*this);
        return {keys.begin(), keys.end()};
    }

    std::vector<Value> StoredValues() const {
        const auto values = std::views::values(*this);
        return {values.begin(), values.end()};
    }

    void RestoreKeys(std::vector<Key> keys) {
        _keys = std::move(keys);
        Rebuild();
    }

    void RestoreValues(std::vector<Value> values) {
        _values = std::move(values);
        Rebuild();
    }

    /// The lists arrive one at a time, so the first waits here for the second.
    void Rebuild() {
        if (!_keys || !_values) return;
        if (_keys->size() == _values->size()) {
            this->clear();
            for (std::size_t i = 0; i < _keys->size(); ++i) this->Set((*_keys)[i], (*_values)[i]);
        }
        _keys.reset();
        _values.reset();
    }

    std::optional<std::vector<Key>> _keys;
    std::optional<std::vector<Value>> _values;
};

} // namespace yard
