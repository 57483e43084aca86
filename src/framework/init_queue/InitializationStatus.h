#pragma once

namespace yard {

template <class E>
class EnumBuilder;

/// How the start of a service ended.
enum class InitializationStatus { None = 0, Success = 1, Failed = 2, Warning = 3, Skipped = 4 };

void Describe(EnumBuilder<InitializationStatus>& type);

} // namespace yard
