/*
 * Handles how the limbs look and keeps them from colliding with each other. At creation the
 * material is picked from the gore preference; at start the limbs' collisions are switched off and
 * the far side is darkened and sorted behind. The texture and colour setters can be called later
 * and walk `bodyParts` as it is then, so a limb that has left the list keeps its old look. The
 * named colour setters all go through SetShaderColour, which writes to each limb's own
 * LimbMaterial().
 */
#include <algorithm>
#include <cmath>

#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "interaction/preferences/PreferencesManager.h"
#include "world/physical/IgnoreCollisionStackController.h"

namespace yard {

namespace {

constexpr Color kFarSideShade{0.75f, 0.75f, 0.75f, 1};

// Only the name is put in lower case, so `part` has to be lower case already: "left" is found in
// "LeftArm", but "Left" never would be.
bool NameContains(const std::string& name, std::string_view part) {
    // Takes an unsigned char because std::tolower is undefined for negative values, which a plain
    // char can hold.
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    std::string haystack(name);
    std::ranges::transform(haystack, haystack.begin(), lower);
    return haystack.find(part) != std::string::npos;
}

} // namespace

void Character::ChooseMaterial() {
    // OnCreate clears `_chosenMaterial` beforehand, so a mode other than these two leaves it null.
    switch (PreferencesManager::Current().goreMode) {
        case GoreShaderMode::Legacy: _chosenMaterial = legacyMaterial; break;
        case GoreShaderMode::Default: _chosenMaterial = defaultMateral; break;
    }
}

void Character::IgnoreOwnCollisions() {
    for (const Ref<BodyPartBehaviour>& a : bodyParts) {
        for (const Ref<BodyPartBehaviour>& b : bodyParts) {
            // Each pair comes up in both orders, so three limbs make six calls; only a limb paired
            // with itself is left out.
            if (!a || !b || a == b) continue;
            IgnoreCollisionStackController::IgnoreCollisionSubstituteMethod(a->collider.Get(), b->collider.Get(), true);
        }
    }
}

void Character::ShadeFarLimbs() {
    const bool facesRight = GetTransform().LocalScale().x > 0;
    for (const Ref<BodyPartBehaviour>& limb : bodyParts) {
        if (!limb || !limb->bodyPartVisualBeh || !limb->bodyPartVisualBeh->renderer) continue;
        SpriteRenderer& renderer = *limb->bodyPartVisualBeh->renderer;
        const std::string& name = limb->ObjectName();
        // Sides are told by object names alone: facing right, a limb with "left" in its name is
        // the far one. A limb with neither word stays bright and in front.
        const bool far = facesRight ? NameContains(name, "left") : NameContains(name, "right");
        renderer.color = far ? kFarSideShade : Color::White();
        // Taking the absolute value first makes this repeatable: an order of 3 becomes -3 on the
        // far side, stays -3 on a second call and returns to 3 on the near side. An order of 0 is
        // the same on both.
        renderer.sortingOrder = far ? -std::abs(renderer.sortingOrder) : std::abs(renderer.sortingOrder);
    }
}

void Character::SetBodyTextures(const std::shared_ptr<Texture>& skin, const std::shared_ptr<Texture>& flesh,
                                const std::shared_ptr<Texture>& bone, float scale) {
    static const PropertyId kFleshTex("_FleshTex");
    static const PropertyId kBoneTex("_BoneTex");
    for (const Ref<BodyPartBehaviour>& limb : bodyParts) {
        if (!limb || !limb->bodyPartVisualBeh || !limb->bodyPartVisualBeh->renderer) continue;
        SpriteRenderer& renderer = *limb->bodyPartVisualBeh->renderer;
        if (renderer.sprite) {
            const Sprite& old = *renderer.sprite;
            const Rect& r = old.TextureRect();
            const SpriteBorder& b = old.Border();
            // Rectangle, border and pixels per unit grow together, so the limb keeps its size in
            // the world: at scale 2, 30 pixels at 100 per unit become 60 at 200, both 0.3 units.
            // The scale applies to the sprite in place now, so going back from a doubled sheet
            // takes 0.5. The old sprite is read in full before the assignment lets go of it.
            renderer.sprite = std::make_shared<Sprite>(
                skin, Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale}, Vec2(0.5f),
                old.PixelsPerUnit() * scale,
                SpriteBorder{b.left * scale, b.bottom * scale, b.right * scale, b.top * scale});
        }
        Material& material = limb->bodyPartVisualBeh->LimbMaterial();
        if (flesh) material.SetTexture(kFleshTex, flesh);
        if (bone) material.SetTexture(kBoneTex, bone);
    }
}

void Character::SetShaderColour(PropertyId id, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // Maps 0..255 to 0..1, so 51 becomes 0.2; the colour is always opaque.
    const Color colour{red / 255.0f, green / 255.0f, blue / 255.0f, 1};
    for (const Ref<BodyPartBehaviour>& limb : bodyParts) {
        if (limb && limb->bodyPartVisualBeh) limb->bodyPartVisualBeh->LimbMaterial().SetColor(id, colour);
    }
}

void Character::SetBruiseColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    SetShaderColour("_BruiseColor", red, green, blue);
}

void Character::SetSecondBruiseColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    SetShaderColour("_SecondBruiseColor", red, green, blue);
}

void Character::SetThirdBruiseColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    SetShaderColour("_ThirdBruiseColor", red, green, blue);
}

void Character::SetBloodColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    SetShaderColour("_BloodColor", red, green, blue);
}

void Character::SetRottenColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // The property behind the rotten colour is `_Zombie`, so a search of the shader for the
    // method's name will not find it.
    SetShaderColour("_Zombie", red, green, blue);
}

} // namespace yard
