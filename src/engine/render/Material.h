#pragma once

#include <memory>
#include <optional>

#include "engine/assets/Asset.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace yard {

/// A shader with values for its properties. A loaded material is shared: a change shows on all of its users.
/// As an asset: `{"shader": "Shaders/Glow", "blend": "Additive", "properties": {"_GlowIntensity": 2}}`.
class Material final : public Asset, public PropertyBlock {
public:
    explicit Material(std::shared_ptr<Shader> withShader = nullptr);

    /// Null draws as `Shader::Default()`.
    std::shared_ptr<Shader> shader;
    /// Overrides the shader's own.
    std::optional<BlendMode> blend;

    static void Describe(TypeBuilder<Material>& type);

    /// Whether the shader declares the property or the material has a value for it.
    bool HasProperty(PropertyId id) const;
    /// An independent material with the same name and values.
    std::shared_ptr<Material> Clone() const;

private:
    const PropertyBlock& Values() const { return *this; }
    void SetValues(PropertyBlock values) { PropertyBlock::operator=(std::move(values)); }
};

} // namespace yard
