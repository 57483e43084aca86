/*
 * Stores one serialized model as text under a key of a key-value storage. `SerializerBridge`
 * converts between model and text, so binary serializers work here too. Both directions catch
 * exceptions, log them and return an empty object or false, which lets `DataSource` go on with a
 * new model or report a failed save.
 */
#include "platform/foundation/storage/KeyValueDataSource.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/helpers/Errors.h"
#include "platform/foundation/storage/SerializerBridge.h"

namespace yard {
namespace {

/// To be called while an exception is being handled.
void LogFailure(const std::string& line) {
    Log::Write(LogLevel::Error, line);
    // `std::current_exception` is null outside a handler, so this works only when called from a
    // catch block.
    Log::Exception(std::current_exception());
}

} // namespace

ModelKey::ModelKey(std::string keyName, std::shared_ptr<IKeyValueStorage> keyStorage,
                   std::shared_ptr<ISerializer> modelSerializer)
    : key(std::move(keyName)), storage(std::move(keyStorage)), serializer(std::move(modelSerializer)) {
    // The members are checked, because the parameters have been moved from.
    if (strings::IsBlank(key)) throw ArgumentNullError("key");
    if (!storage) throw ArgumentNullError("storage");
    if (!serializer) throw ArgumentNullError("serializer");
}

TypedObject ModelKey::Read(const TypeInfo& type) const {
    try {
        const std::optional<std::string> text = storage->TryGetValue(key);
        // An absent key is not an error and gives an empty object without a log entry.
        if (!text) return {};
        if (const auto model = SerializerBridge::FromString(*serializer, *text, type)) return *model;
        Log::Error("Unsupported serializer type: {}", SerializerBridge::NameOf(*serializer));
    } catch (const ArgumentNullError&) {
        LogFailure("Failed to get data. Key is null");
    } catch (const KeyNotFoundError&) {
        LogFailure("Failed to get data by key '" + key + "'");
    } catch (const std::exception&) {
        LogFailure("Failed to deserialize object from data by key '" + key + "'. See below for details.");
    }
    return {};
}

bool ModelKey::Write(const TypedObject& model) const {
    try {
        // The text is complete before the storage is touched, so a model that fails to serialize
        // leaves the old value in place.
        if (const auto text = SerializerBridge::ToString(*serializer, model)) {
            storage->Set(key, *text);
            storage->Save();
            return true;
        }
        Log::Error("Unsupported serializer type: '{}", SerializerBridge::NameOf(*serializer));
    } catch (const ArgumentNullError&) {
        LogFailure("Failed to set data. Key is null.");
    } catch (const std::exception&) {
        LogFailure("Failed to serialize object for key '" + key + "'. See below for details.");
    }
    return false;
}

} // namespace yard
