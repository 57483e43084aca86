#pragma once

#include <span>

#include "engine/assets/ContentNames.h"

namespace yard {

/// The templates and files by which the service framework and the platform services find content.
namespace ServicesNames {

inline constexpr std::string_view kCustomGuiTemplate = "Prefabs/Services/CustomGUI";

} // namespace ServicesNames

std::span<const ContentName> ServicesContentNames();

} // namespace yard
