#pragma once

#include <vector>

#include "platform/foundation/app_host/AppHostContracts.h"

namespace yard {

using AppHostPluginPtr = std::shared_ptr<IAppHostPlugin>;

/// The plug-ins of one layer.
class IAppHostPluginsHubChunk {
public:
    virtual ~IAppHostPluginsHubChunk() = default;

    virtual AppHostLayer Layer() const = 0;
    virtual int Count() const = 0;
    /// The plug-in of exactly that class, or null.
    virtual AppHostPluginPtr Get(std::type_index pluginType) const = 0;

    template <typename Plugin>
    std::shared_ptr<Plugin> Get() const {
        return std::dynamic_pointer_cast<Plugin>(Get(typeid(Plugin)));
    }
};

/// A host's plug-ins, at most one of each class, grouped by layer. Classes are matched exactly, never by a base.
class AppHostPluginsHub {
public:
    class Chunk final : public IAppHostPluginsHubChunk {
    public:
        using IAppHostPluginsHubChunk::Get;

        explicit Chunk(AppHostLayer layer) : _layer(layer) {}

        AppHostLayer Layer() const override { return _layer; }
        int Count() const override { return static_cast<int>(_plugins.size()); }
        AppHostPluginPtr Get(std::type_index pluginType) const override;
        /// In the order they were added.
        const std::vector<AppHostPluginPtr>& Plugins() const { return _plugins; }

        void Add(AppHostPluginPtr plugin) { _plugins.push_back(std::move(plugin)); }
        bool Remove(std::type_index pluginType) { return std::erase(_plugins, Get(pluginType)) > 0; }
        void Clear() { _plugins.clear(); }

    private:
        AppHostLayer _layer;
        std::vector<AppHostPluginPtr> _plugins;
    };

    /// Ignores null. Throws `InvalidOperationError` for a second plug-in of a class.
    void AddPlugin(AppHostPluginPtr plugin);
    AppHostPluginPtr GetPlugin(std::type_index pluginType) const;
    bool ContainsPlugin(std::type_index pluginType) const { return GetPlugin(pluginType) != nullptr; }
    bool ContainsPlugin(const IAppHostPlugin& plugin) const { return GetPlugin(typeid(plugin)).get() == &plugin; }
    bool RemovePlugin(std::type_index pluginType);
    bool RemovePlugin(const IAppHostPlugin& plugin) { return ContainsPlugin(plugin) && RemovePlugin(typeid(plugin)); }
    void Clear() { _chunks.clear(); }

    template <typename Plugin>
    std::shared_ptr<Plugin> GetPlugin() const {
        return std::dynamic_pointer_cast<Plugin>(GetPlugin(typeid(Plugin)));
    }
    template <typename Plugin>
    bool ContainsPlugin() const {
        return ContainsPlugin(typeid(Plugin));
    }
    template <typename Plugin>
    bool RemovePlugin() {
        return RemovePlugin(typeid(Plugin));
    }

    /// Null for a layer without plug-ins. Good until the hub changes.
    const Chunk* GetChunk(AppHostLayer layer) const;
    bool ContainsChunk(AppHostLayer layer) const { return GetChunk(layer) != nullptr; }
    /// The highest layer first.
    const std::vector<Chunk>& Chunks() const { return _chunks; }

private:
    std::vector<Chunk> _chunks;
};

} // namespace yard
