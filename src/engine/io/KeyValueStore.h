#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace yard {

/// Small named values that outlast the run, kept in memory and in one JSON file. Safe on any thread.
///
/// A key holds one integer, float or text. Asking for another kind than the stored one gives the fallback.
class KeyValueStore {
public:
    /// Reads the file if there is one. A damaged file is set aside and the store starts empty.
    explicit KeyValueStore(std::filesystem::path file);

    /// The run's own store, in the data folder. It is saved when the game loses focus and when it quits.
    static KeyValueStore& Main();

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    bool HasKey(std::string_view key) const;
    std::vector<std::string> Keys() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file now if anything has changed. A failure is logged, gives false, and is retried by the next save.
    bool Save();

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Parse(std::string_view text);
    std::string Serialize() const;

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::mutex _saveMutex; ///< Keeps saves in order without holding up readers while the disk works.
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    bool _writable = true; ///< False when a damaged file could not be moved out of the way.
};

} // namespace yard
