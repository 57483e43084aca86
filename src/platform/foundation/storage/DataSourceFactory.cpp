/*
 * Supplies the parts for the sources that the templates of `IDataSourceFactory` build, with a new
 * object on each call, so no two sources share one.
 */
#include "platform/foundation/storage/DataSourceFactory.h"

#include "platform/foundation/serialization/CommonSerializers.h"

namespace yard {

std::shared_ptr<IFileSystemStorage> DataSourceFactory::NewFileStorage() const {
    return std::make_shared<CommonFileSystemStorage>();
}

// `SerializerBridge` can only work with a serializer that is an `IStreamSerializer` or an
// `IStringSerializer`.
std::shared_ptr<ISerializer> DataSourceFactory::NewFileSerializer() const {
    return std::make_shared<CommonBsonSerializer>();
}

std::shared_ptr<IKeyValueStorage> DataSourceFactory::NewKeyValueStorage() const {
    return std::make_shared<PreferencesStorage>();
}

std::shared_ptr<ISerializer> DataSourceFactory::NewKeyValueSerializer() const {
    return std::make_shared<CommonJsonSerializer>();
}

} // namespace yard
