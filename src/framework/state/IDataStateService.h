#pragma once

#include <string>

#include "framework/state/CustomPlayerPrefs.h"
#include "framework/state/DataState.h"

namespace yard {

/// Values by dotted path, in memory and, on request, in the preferences under the whole path. Main thread only.
/// A value is an int, float, bool, string, DateTime or anything that the serializer can read and write; hold a record
/// by shared_ptr to change it in place. Asking for another type than the one in memory throws InvalidCastError.
class IDataStateService {
public:
    virtual ~IDataStateService() = default;

    /// On a miss the value, or else the default, is read into memory, which its listeners hear of.
    template <class T>
    T Get(const std::string& path, T defaultValue = {}) {
        T value;
        if (TryGet(path, value)) return value;
        value = ReadFromPrefs(path, std::move(defaultValue));
        State().Set(path, value);
        return value;
    }

    /// Looks in memory only.
    template <class T>
    bool TryGet(const std::string& path, T& value) {
        return State().TryGet(path, value);
    }

    template <class T>
    void Set(const std::string& path, T value, bool writeToPrefs = false) {
        if (writeToPrefs) WriteToPrefs(path, value);
        State().Set(path, std::move(value));
    }

    /// From memory and from the preferences. No listener hears of it.
    virtual void Remove(const std::string& path) = 0;
    void AddListener(const std::string& valueName, StateCallback callback) {
        State().AddListener(valueName, std::move(callback));
    }
    void RemoveListener(const std::string& valueName) { State().RemoveListener(valueName); }

private:
    virtual DataState& State() = 0;

    static int ReadFromPrefs(const std::string& key, int fallback) { return CustomPlayerPrefs::GetInt(key, fallback); }
    static float ReadFromPrefs(const std::string& key, float fallback) {
        return CustomPlayerPrefs::GetFloat(key, fallback);
    }
    static bool ReadFromPrefs(const std::string& key, bool fallback) {
        return CustomPlayerPrefs::GetBool(key, fallback);
    }
    static DateTime ReadFromPrefs(const std::string& key, DateTime fallback) {
        return CustomPlayerPrefs::GetDateTime(key, fallback);
    }
    static std::string ReadFromPrefs(const std::string& key, std::string fallback) {
        return CustomPlayerPrefs::GetString(key, fallback);
    }
    template <class T>
    static T ReadFromPrefs(const std::string& key, T fallback) {
        return CustomPlayerPrefs::GetObjectValue(key, std::move(fallback));
    }

    static void WriteToPrefs(const std::string& key, int value) { CustomPlayerPrefs::SetInt(key, value); }
    static void WriteToPrefs(const std::string& key, float value) { CustomPlayerPrefs::SetFloat(key, value); }
    static void WriteToPrefs(const std::string& key, bool value) { CustomPlayerPrefs::SetBool(key, value); }
    static void WriteToPrefs(const std::string& key, DateTime value) { CustomPlayerPrefs::SetDateTime(key, value); }
    static void WriteToPrefs(const std::string& key, const std::string& value) {
        CustomPlayerPrefs::SetString(key, value);
    }
    template <class T>
    static void WriteToPrefs(const std::string& key, const T& value) {
        CustomPlayerPrefs::SetString(key, ToJsonText(value));
    }
};

} // namespace yard
