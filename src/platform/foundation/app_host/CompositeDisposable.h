#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "framework/helpers/Errors.h"

namespace yard {

/// Disposes several things together, in the order they were added. Removing one does not dispose it.
class CompositeDisposable final : public IDisposable {
public:
    using Item = std::shared_ptr<IDisposable>;

    /// Ignores null. Throws `ObjectDisposedError` after `Dispose`.
    void Add(Item item) {
        if (!item) return;
        if (_isDisposed) throw ObjectDisposedError("CompositeDisposable");
        _items.push_back(std::move(item));
    }

    bool Remove(const Item& item) { return std::erase(_items, item) > 0; }
    void Clear() { _items.clear(); }
    bool Contains(const Item& item) const { return std::ranges::count(_items, item) > 0; }
    int Count() const { return static_cast<int>(_items.size()); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Dispose() override {
        _isDisposed = true;
        for (const Item& item : std::exchange(_items, {})) item->Dispose();
    }

private:
    std::vector<Item> _items;
    bool _isDisposed = false;
};

} // namespace yard
