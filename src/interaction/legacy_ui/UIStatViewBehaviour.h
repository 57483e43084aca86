#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace yard {

class Image;
class Label;
class Sprite;

/// Shows one of the named counters, with its name and icon.
class UIStatViewBehaviour final : public Component {
public:
    std::string statID;
    std::string statName;
    /// Halves go to the even neighbour.
    bool roundToInt = false;
    std::shared_ptr<Sprite> icon;
    /// Kept for templates; the counters are always read from this run.
    bool getFromStore = false;
    Ref<Label> nameDisplay, valueDisplay;
    Ref<Image> iconImage;

    static void Describe(TypeBuilder<UIStatViewBehaviour>& type);
    void UpdateValue();

private:
    void OnStart() override;
    void OnEnable() override;

    bool _started = false;
};

} // namespace yard
