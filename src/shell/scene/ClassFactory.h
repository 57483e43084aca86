#pragma once

#include "engine/inject/Container.h"

namespace yard {

/// Makes and injects plain objects through the sandbox's container.
class ClassFactory {
public:
    explicit ClassFactory(Container& container) : _container(container) {}
    static void Describe(TypeBuilder<ClassFactory>& type) { type.Constructor<Container&>(); }

    /// A new instance of a transient (a window, panel or slot), which the caller owns; the scope's own of a singleton.
    template <class T>
    std::shared_ptr<T> Create() const {
        return _container.ResolveShared<T>();
    }
    template <class T>
    void Inject(T& instance) const {
        _container.Inject(instance);
    }

private:
    Container& _container;
};

} // namespace yard
