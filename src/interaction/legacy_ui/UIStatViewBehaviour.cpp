/*
 * Writes a counter from LocalStatManager into a label, beside a fixed name and icon. OnStart fills
 * in the name and icon, then UpdateValue reads the counter, and enabling the component again
 * refreshes it. Nothing polls, so a counter that changes while the view stays enabled needs a call
 * of UpdateValue to show.
 */
#include "interaction/legacy_ui/UIStatViewBehaviour.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "interaction/legacy_ui/LocalStatManager.h"

namespace yard {

void UIStatViewBehaviour::Describe(TypeBuilder<UIStatViewBehaviour>& type) {
    type.Field("StatID", &UIStatViewBehaviour::statID);
    type.Field("StatName", &UIStatViewBehaviour::statName);
    type.Field("RoundToInt", &UIStatViewBehaviour::roundToInt);
    type.Field("Icon", &UIStatViewBehaviour::icon);
    type.Field("GetFromStore", &UIStatViewBehaviour::getFromStore);
    type.Field("NameDisplay", &UIStatViewBehaviour::nameDisplay);
    type.Field("ValueDisplay", &UIStatViewBehaviour::valueDisplay);
    type.Field("IconImage", &UIStatViewBehaviour::iconImage);
}

void UIStatViewBehaviour::OnStart() {
    if (iconImage) iconImage->sprite = icon;
    if (nameDisplay) nameDisplay->text = statName;
    _started = true;
    UpdateValue();
}

void UIStatViewBehaviour::OnEnable() {
    // An enabling that comes before OnStart is skipped, since OnStart does the first update
    // itself.
    if (_started) UpdateValue();
}

void UIStatViewBehaviour::UpdateValue() {
    float value = LocalStatManager::Stats().GetStat(statID, 0);
    if (roundToInt) value = std::nearbyint(value);
    if (valueDisplay) valueDisplay->text = fmt::format("{}", value);
}

} // namespace yard
