#pragma once

#include "engine/reflect/TypeInfo.h"

namespace yard {

class Container;

/// Hands each part of the loaded player model to its controller.
class ModelControllersManager {
public:
    explicit ModelControllersManager(Container& container) : _container(container) {}
    static void Describe(TypeBuilder<ModelControllersManager>& type);

    void Initialize();

private:
    Container& _container;
};

} // namespace yard
