/*
 * Values sit in a map of std::any, written and read through the two protected overrides. Changes
 * take effect at once, and Save stores nothing further.
 */
#pragma once
// A preference store in memory that counts its saves.
#include <any>
#include <map>
#include <string>

#include "kelvutils/PlayerPrefs/IPlayerPrefsManager.h"

namespace testsupport {

class RecordingPrefs final : public KelvUtils::PlayerPrefs::IPlayerPrefsManager {
public:
    int Saves = 0;

    bool HasKey(std::string_view key) override { return _values.find(key) != _values.end(); }
    void DeleteKey(std::string_view key) override {
        // Erases by iterator because std::map accepts a string_view key in erase only from C++23
        // on.
        if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
    }
    void DeleteAll() override { _values.clear(); }
    void Save() override { ++Saves; }

protected:
    void SetAnyValue(std::string_view key, std::any value) override {
        _values.insert_or_assign(std::string(key), std::move(value));
    }
    // The requested type is ignored, and a missing key gives an empty any.
    std::any GetAnyValue(std::string_view key, const std::type_info&) override {
        auto it = _values.find(key);
        return it == _values.end() ? std::any() : it->second;
    }

private:
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::any, std::less<>> _values;
};

} // namespace testsupport
