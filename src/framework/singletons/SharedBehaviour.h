#pragma once

#include "framework/singletons/SingletonComponent.h"

namespace yard {

/// An always available host for routines, and a parent for objects that belong to no scene.
class SharedBehaviour final : public SingletonComponent<SharedBehaviour> {};

} // namespace yard
