#pragma once

#include "engine/render/Material.h"

/// A material's baked light, which is its lightmap or, failing that, its ambient occlusion.
namespace yard::MaterialExtension {

inline constexpr char LIGHTMAP_KEY[] = "_Lightmap";
inline constexpr char AO_KEY[] = "_AO";

inline bool IsAOMaterial(const Material& material) {
    return material.HasProperty(AO_KEY);
}

/// Null when the material has neither property.
inline std::shared_ptr<Texture> GetLightmapTexture(const Material& material) {
    return material.GetTexture(material.HasProperty(LIGHTMAP_KEY) ? LIGHTMAP_KEY : AO_KEY);
}

/// Does nothing when the material has neither property.
inline void SetLightmapTexture(Material& material, std::shared_ptr<Texture> texture) {
    const char* key = material.HasProperty(LIGHTMAP_KEY) ? LIGHTMAP_KEY : AO_KEY;
    if (material.HasProperty(key)) material.SetTexture(key, std::move(texture));
}

} // namespace yard::MaterialExtension
