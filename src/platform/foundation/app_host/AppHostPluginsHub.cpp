/*
 * Keeps plug-ins in one chunk per layer, with the chunks sorted from the highest layer down.
 * Adding first searches all chunks for the exact class, then finds or inserts the chunk of the
 * plug-in's layer. Removal drops emptied chunks, so a chunk held by the hub has at least one
 * plug-in.
 */
#include "platform/foundation/app_host/AppHostPluginsHub.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/helpers/Errors.h"
#include "platform/foundation/ClassName.h"

namespace yard {

AppHostPluginPtr AppHostPluginsHub::Chunk::Get(std::type_index pluginType) const {
    const auto isOfType = [pluginType](const AppHostPluginPtr& plugin) { return pluginType == typeid(*plugin); };
    const auto found = std::ranges::find_if(_plugins, isOfType);
    return found == _plugins.end() ? nullptr : *found;
}

void AppHostPluginsHub::AddPlugin(AppHostPluginPtr plugin) {
    if (!plugin) return;
    if (ContainsPlugin(typeid(*plugin))) {
        throw InvalidOperationError(
            fmt::format("Failed to add plugin of type '{0}' because it already exists.", ClassName(typeid(*plugin))));
    }
    const AppHostLayer layer = plugin->Layer();
    // `std::greater` matches the descending order. With chunks 100 and 0, a plug-in of layer 10
    // stops at 0 and its new chunk goes in front, giving 100, 10, 0.
    auto chunk = std::ranges::lower_bound(_chunks, layer, std::greater(), &Chunk::Layer);
    if (chunk == _chunks.end() || chunk->Layer() != layer) chunk = _chunks.emplace(chunk, layer);
    chunk->Add(std::move(plugin));
}

AppHostPluginPtr AppHostPluginsHub::GetPlugin(std::type_index pluginType) const {
    for (const Chunk& chunk : _chunks) {
        if (AppHostPluginPtr plugin = chunk.Get(pluginType)) return plugin;
    }
    return nullptr;
}

bool AppHostPluginsHub::RemovePlugin(std::type_index pluginType) {
    bool wasFound = false;
    for (Chunk& chunk : _chunks) wasFound |= chunk.Remove(pluginType);
    // Without this, `GetChunk` would return an empty chunk instead of null.
    std::erase_if(_chunks, [](const Chunk& chunk) { return chunk.Count() == 0; });
    return wasFound;
}

const AppHostPluginsHub::Chunk* AppHostPluginsHub::GetChunk(AppHostLayer layer) const {
    const auto found = std::ranges::find(_chunks, layer, &Chunk::Layer);
    return found == _chunks.end() ? nullptr : &*found;
}

} // namespace yard
