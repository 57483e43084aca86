#pragma once

#include <string>

#include "framework/abstraction/AdRecords.h"
#include "host/adverts/IAdMediation.h"

namespace yard {

namespace WuxMaxManager {

bool HasUserConsent();
void SetUserConsent(bool isConsentAvailable);
void ShowMediationDebugger();

} // namespace WuxMaxManager

namespace MaxUtils {

/// Notes the app's version for the impression records.
void Initialize();
/// The impression record: one JSON object of texts.
std::string GetRevenueInfo(AdModule module, const MediatedAd& ad);

} // namespace MaxUtils

} // namespace yard
