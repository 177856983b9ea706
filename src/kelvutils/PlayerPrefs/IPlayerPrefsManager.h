#pragma once
#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "kelvutils/PlayerPrefs/TypeShortName.h"

namespace KelvUtils::PlayerPrefs {

// Typed access to small settings kept under text keys. Which value types an implementation
// takes, and what an absent key reads as, is the implementation's (see each one). Texts are
// stored as std::string (string literals and views are converted). Main thread only.
class IPlayerPrefsManager {
public:
    virtual ~IPlayerPrefsManager() = default;

    template <class T>
    void SetValue(std::string_view key, const T& val) {
        if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::string>)
            SetAnyValue(key, std::any(std::string(std::string_view(val))));
        else
            SetAnyValue(key, std::any(val));
    }

    template <class T>
    T GetValue(std::string_view key) {
        std::any value = GetAnyValue(key, typeid(T));
        if (!value.has_value()) return T{};
        if (auto typed = std::any_cast<T>(&value)) return *typed;
        throw std::invalid_argument("Cannot convert value by key " + std::string(key) + " to type " + TypeShortName(typeid(T)));
    }

    template <class T>
    T GetValue(std::string_view key, const T& defaultValue) {
        return HasKey(key) ? GetValue<T>(key) : defaultValue;
    }

    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes the changes durable.
    virtual void Save() = 0;

protected:
    virtual void SetAnyValue(std::string_view key, std::any value) = 0;
    // The value under `key` read as `type`; an empty std::any stands for the type's default.
    virtual std::any GetAnyValue(std::string_view key, const std::type_info& type) = 0;
};

} // namespace KelvUtils::PlayerPrefs
