#include "platform/foundation/storage/DataSource.h"

#include <fmt/format.h>

#include "framework/helpers/Errors.h"

namespace yard {

void DataSourceUtilities::ThrowWrongModelType(const TypeInfo& found, const TypeInfo& expected) {
    throw InvalidCastError(fmt::format("The type if data '{0}' doesn't match expected type of data model '{1}'",
                                       found.fullName, expected.fullName));
}

} // namespace yard
