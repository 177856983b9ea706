#pragma once
#include "engine/platform/storage/PreferenceStore.h"
#include "kelvutils/PlayerPrefs/IPlayerPrefsManager.h"

namespace KelvUtils::PlayerPrefs {

// The preference manager over the engine's preference store (borrowed; it outlives this).
// Value types: int32 (stored as integer), bool (integer 1/0; reads true only for 1), float,
// std::string. Any other type throws std::invalid_argument with
// "Cannot store value with type + <name> to PlayerPrefs" when set and
// "Cannot get value with type + <name> by key <key> from PlayerPrefs" when read. Reading an
// absent key without a default throws std::invalid_argument "PlayerPrefs does not contain key <key>".
// SetValue does not save.
class PersistancePlayerPrefsManager final : public IPlayerPrefsManager {
public:
    explicit PersistancePlayerPrefsManager(engine::PreferenceStore& store) : _store(store) {}

    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

protected:
    void SetAnyValue(std::string_view key, std::any value) override;
    std::any GetAnyValue(std::string_view key, const std::type_info& type) override;

private:
    engine::PreferenceStore& _store;
};

} // namespace KelvUtils::PlayerPrefs
