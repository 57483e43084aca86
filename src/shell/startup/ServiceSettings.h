#pragma once

namespace yard {

/// Puts the game's settings for advertising, analytics and A/B tests into Services, where the start-up services look
/// for them. The A/B records in them are later filled in place from the manifest.
void RegisterServiceSettings();

} // namespace yard
