#pragma once

#include <span>

#include "engine/assets/ContentNames.h"

namespace yard {

/// The templates and documents by which this machine's side of the outside world shows itself.
namespace HostNames {

inline constexpr std::string_view kDialogView = "Host/HostDialog";
inline constexpr std::string_view kToastView = "Host/HostToast";
inline constexpr std::string_view kAdvertOverlay = "Host/AdvertOverlay";
inline constexpr std::string_view kBannerStrip = "Host/BannerStrip";
inline constexpr std::string_view kGameServices = "Host/GameServices";

} // namespace HostNames

std::span<const ContentName> HostContentNames();

} // namespace yard
