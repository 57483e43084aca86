/*
 * Builds, queries and copies materials.
 */
#include "engine/render/Material.h"

namespace yard {

Material::Material(std::shared_ptr<Shader> withShader) : shader(std::move(withShader)) {}

bool Material::HasProperty(PropertyId id) const {
    // "_MainTex" counts as present even with no shader and no value.
    return Find(id) || id == "_MainTex" || (shader && shader->FindProperty(id));
}

std::shared_ptr<Material> Material::Clone() const {
    return std::make_shared<Material>(*this);
}

} // namespace yard
