#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace yard {

/// Callbacks that wait, by key, for one answer each.
template <class T>
class CallbackCache {
public:
    using Callback = Delegate<void(const T&)>;

    /// An equal callback under the same key is kept once.
    void AddCallback(const std::string& key, Callback callback) {
        std::vector<Callback>& waiting = _callbacks[key];
        if (std::ranges::find(waiting, callback) == waiting.end()) waiting.push_back(std::move(callback));
    }

    /// Calls and forgets the key's callbacks; false when it has none.
    bool Call(const std::string& key, const T& arg) {
        const auto waiting = _callbacks.extract(key);
        if (!waiting) return false;
        for (const Callback& callback : waiting.mapped()) callback(arg);
        return true;
    }

    bool DoesCallersExist(const std::string& key) const { return _callbacks.contains(key); }
    void RemoveAll(const std::string& key) { _callbacks.erase(key); }

private:
    std::map<std::string, std::vector<Callback>> _callbacks;
};

} // namespace yard
