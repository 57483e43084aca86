/*
 * Keeps typed preferences in a map and mirrors them to a JSON file. The constructor loads the
 * file, setters and deletions change only the map and mark it as changed, and Save writes it out
 * when that mark is set. One mutex guards the map and the mark, and a second one puts saves in
 * sequence. The run's main store saves itself on focus loss, on quitting and on destruction.
 */
#include "engine/io/KeyValueStore.h"

#include <cmath>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/reflect/Serializer.h"
#include "engine/scene/Engine.h"

namespace yard {
namespace {

constexpr const char* kFileName = "preferences.json";
/// JSON has no number for NaN and the infinities, so they are stored as {"float": "NaN"}.
constexpr const char* kSpecialFloat = "float";

/// The destructor saves once more, for what components store while they are being destroyed.
struct MainStore {
    KeyValueStore store{Engine::Config().dataFolder / kFileName};

    MainStore() {
        Engine::Current().focusChanged += [](bool focused) {
            if (!focused) KeyValueStore::Main().Save();
        };
        Engine::Current().quitting += [] { KeyValueStore::Main().Save(); };
    }
    ~MainStore() { store.Save(); }
};

} // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : _file(std::move(file)) {
    try {
        if (const auto text = files::ReadIfExists(_file)) Parse(*text);
    } catch (const std::exception& error) {
        // Parse may have stored some entries before it threw; a half-read file must not pass for a
        // whole one.
        _values.clear();
        // If the damaged file is still in place, saving stays off for the life of this store,
        // since it would overwrite that file.
        _writable = files::SetAside(_file, error.what()).has_value();
    }
}

KeyValueStore& KeyValueStore::Main() {
    return PerRun<MainStore>().store;
}

template <class T>
T KeyValueStore::Get(std::string_view key, T fallback) const {
    const std::lock_guard lock(_mutex);
    const auto entry = _values.find(key);
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return Get(key, fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const std::lock_guard lock(_mutex);
    const auto [entry, added] = _values.try_emplace(std::string(key));
    // A new key starts as the integer 0, so storing 0 under it compares equal; `added` is what
    // still marks the store as changed. The comparison must come before the move below empties
    // `value`.
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    const std::lock_guard lock(_mutex);
    return _values.contains(key);
}

std::vector<std::string> KeyValueStore::Keys() const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> keys;
    for (const auto& [key, value] : _values) keys.push_back(key);
    return keys;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const std::lock_guard lock(_mutex);
    _changed |= _values.erase(std::string(key)) > 0;
}

void KeyValueStore::DeleteAll() {
    const std::lock_guard lock(_mutex);
    _changed |= !_values.empty();
    _values.clear();
}

bool KeyValueStore::Save() {
    // Taken before `_mutex` and held through the disk write, so that an older text cannot land on
    // top of a newer one.
    const std::lock_guard saving(_saveMutex);
    std::unique_lock lock(_mutex);
    if (!_changed) return true;
    if (!_writable) return false;
    const std::string text = Serialize();
    // Cleared before unlocking: a value set during the disk write marks the store again and is not
    // lost to the next save.
    _changed = false;
    lock.unlock();

    try {
        files::Write(_file, text);
        return true;
    } catch (const files::Error& error) {
        Log::Error("{}", error.what());
        lock.lock();
        _changed = true;
        return false;
    }
}

void KeyValueStore::Parse(std::string_view text) {
    Json document;
    ParseJson(document, text, _file.filename().string());
    if (!document.is_object()) throw std::invalid_argument("expected a JSON object");
    for (const auto& [key, value] : document.items()) {
        // Must come before the general number test, which integers pass too. A float of 3 is
        // written as 3.0, so it comes back as a float.
        if (value.is_number_integer()) {
            _values[key] = value.get<std::int32_t>();
        } else if (value.is_number()) {
            _values[key] = value.get<float>();
        } else if (value.is_object()) {
            // A missing member or text that is no float throws here, and the constructor then
            // treats the whole file as damaged.
            _values[key] = strings::ParseFloat(value.at(kSpecialFloat).get<std::string>()).value();
        } else {
            _values[key] = value.get<std::string>();
        }
    }
}

std::string KeyValueStore::Serialize() const {
    auto document = Json::object();
    for (const auto& [key, value] : _values) {
        auto& member = document[key];
        const float* number = std::get_if<float>(&value);
        if (number && !std::isfinite(*number)) {
            member[kSpecialFloat] = strings::FormatFloat(*number);
        } else {
            std::visit([&](const auto& plain) { member = plain; }, value);
        }
    }
    // Invalid UTF-8 in a stored text becomes replacement characters. The strict handler would
    // throw an exception that Save does not catch.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace yard
