/*
 * Converts colours through the platform's ColorConverter and reads integers strictly, throwing
 * instead of rounding.
 */
#include "devmenu/widgets/WidgetJson.h"

#include <limits>

#include "platform/foundation/serialization/ColorConverter.h"

namespace yard::widget_json {

void WriteColor(Json& json, Color color) {
    ColorConverter().WriteJson(json, typeid(Color), &color);
}

Color ReadColor(const Json& json) {
    Color color;
    ColorConverter().ReadJson(json, typeid(Color), &color);
    return color;
}

int ReadInt(const Json& json) {
    // A number written as 3.0 is stored as floating point, so it fails this test and throws,
    // though its value is whole.
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    }
    throw std::invalid_argument("A 32-bit whole number was expected, not " + json.dump());
}

} // namespace yard::widget_json
