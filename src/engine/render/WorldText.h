#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace yard {

/// Rich text among the sprites, measured in its object's units.
class WorldText final : public Renderer {
public:
    std::string text;
    /// Null is the default font.
    std::shared_ptr<Font> font;
    float fontSize = 0.25f;
    Color color = Color::White();
    bool bold = false;
    TextAlign align = TextAlign::Center;
    /// A box centred on the object, in which the text wraps. Without one it is aligned to the object's origin.
    Vec2 boxSize;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    static void Describe(TypeBuilder<WorldText>& type);

    Box WorldBounds() const override;
    void Draw(Batch& batch) override;

private:
    struct LayoutInput {
        std::string text;
        TextStyle style;
        Vec2 boxSize;
    };

    const TextLayout& Layout() const;

    mutable LayoutInput _laidOut;
    mutable TextLayout _layout;
};

} // namespace yard
