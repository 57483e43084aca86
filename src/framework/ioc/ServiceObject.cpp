#include "framework/ioc/ServiceObject.h"

#include "engine/reflect/TypeRegistry.h"

namespace yard {

ServiceObject::ServiceObject(std::shared_ptr<void> object, TypeId type)
    : _object(std::move(object)), _type(type), _life(IdentityOf(type->As<Object>(_object.get()))) {}

std::shared_ptr<void> ServiceObject::As(TypeId type) const {
    if (!*this) return nullptr;
    void* part = CastObject(_object.get(), _type, type);
    return part ? std::shared_ptr<void>(_object, part) : nullptr;
}

void ServiceObject::AdoptRealType(const std::type_info& native, void* whole) {
    if (const TypeInfo* real = TypeRegistry::FindNative(native)) {
        _type = real;
        _object = std::shared_ptr<void>(_object, whole);
    }
}

TypeId ServiceList::ElementType(TypeId type) {
    const bool isList = type->templateArguments.size() == 1 && type->Is(TypeOf<ServiceList>());
    return isList ? type->templateArguments.front() : nullptr;
}

} // namespace yard
