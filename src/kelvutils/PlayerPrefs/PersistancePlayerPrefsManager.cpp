/*
 * Maps typed values onto integer, float and string entries of the store, picking the branch by the
 * exact type asked for or held. Bool and int32 share the integer form, so a stored true reads back
 * as 1 when asked for as int32.
 */
#include "kelvutils/PlayerPrefs/PersistancePlayerPrefsManager.h"

#include <cstdint>

namespace KelvUtils::PlayerPrefs {

// No widening or narrowing takes place: an int64 or a double matches no branch and throws before
// anything is written.
void PersistancePlayerPrefsManager::SetAnyValue(std::string_view key, std::any value) {
    const std::type_info& type = value.type();
    if (type == typeid(int32_t))
        _store.SetInt(key, std::any_cast<int32_t>(value));
    else if (type == typeid(bool))
        _store.SetInt(key, std::any_cast<bool>(value) ? 1 : 0);
    else if (type == typeid(float))
        _store.SetFloat(key, std::any_cast<float>(value));
    else if (type == typeid(std::string))
        _store.SetString(key, std::any_cast<const std::string&>(value));
    else
        throw std::invalid_argument("Cannot store value with type + " + TypeShortName(type) + " to PlayerPrefs");
}

std::any PersistancePlayerPrefsManager::GetAnyValue(std::string_view key, const std::type_info& type) {
    // Checked before the type, so an absent key throws even for an unsupported type. GetValue with
    // a default asks HasKey first and does not reach this throw.
    if (!_store.HasKey(key)) throw std::invalid_argument("PlayerPrefs does not contain key " + std::string(key));
    if (type == typeid(int32_t)) return std::any(_store.GetInt(key));
    if (type == typeid(bool)) return std::any(_store.GetInt(key) == 1);
    if (type == typeid(float)) return std::any(_store.GetFloat(key));
    if (type == typeid(std::string)) return std::any(_store.GetString(key));
    throw std::invalid_argument("Cannot get value with type + " + TypeShortName(type) + " by key " + std::string(key) +
                                " from PlayerPrefs");
}

bool PersistancePlayerPrefsManager::HasKey(std::string_view key) { return _store.HasKey(key); }
void PersistancePlayerPrefsManager::DeleteKey(std::string_view key) { _store.DeleteKey(key); }
void PersistancePlayerPrefsManager::DeleteAll() { _store.DeleteAll(); }
void PersistancePlayerPrefsManager::Save() { _store.Save(); }

} // namespace KelvUtils::PlayerPrefs
