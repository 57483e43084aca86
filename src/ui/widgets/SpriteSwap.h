#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace yard {

class Image;
class Sprite;

/// Shows the next of its sprites on each "Swap", which a template binds to a button.
class SpriteSwap final : public Component {
public:
    Ref<Image> image;
    std::vector<std::shared_ptr<Sprite>> sprites;

    static void Describe(TypeBuilder<SpriteSwap>& type);

    void Swap();

private:
    std::size_t _index = 0;
};

} // namespace yard
