#pragma once
#include <map>

#include "kelvutils/PlayerPrefs/IPlayerPrefsManager.h"

namespace KelvUtils::PlayerPrefs {

// Keeps values of any type in memory. An absent key reads as the type's default (0, false,
// empty); a value read as another type than stored throws std::invalid_argument
// "Cannot convert value by key <key> to type <name>". Save does nothing.
class InMemoryPlayerPrefsManager final : public IPlayerPrefsManager {
public:
    bool HasKey(std::string_view key) override { return _values.find(key) != _values.end(); }
    void DeleteKey(std::string_view key) override {
        if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
    }
    void DeleteAll() override { _values.clear(); }
    void Save() override {}

protected:
    void SetAnyValue(std::string_view key, std::any value) override { _values.insert_or_assign(std::string(key), std::move(value)); }
    std::any GetAnyValue(std::string_view key, const std::type_info&) override {
        auto it = _values.find(key);
        return it == _values.end() ? std::any() : it->second;
    }

private:
    std::map<std::string, std::any, std::less<>> _values;
};

} // namespace KelvUtils::PlayerPrefs
