// libFuzzer target for the loaders of stored data: the progress record (file form and the
// threaded store's form), the settings record, the preference store's file and the vector texts. Whatever the
// bytes, loading must not crash, and what loads must write back to text that loads the same.
#include <cmath>
#include <cstdint>
#include <bit>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "kelvutils/Json/VectorJsonConverters.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "services/Storage/PlayerSettingsJson.h"

using Runtime::Services::CommonPlayerData::Data::CommonGameData;

namespace {

// Calls abort instead of assert, so a broken round trip also ends the run in builds with NDEBUG,
// and libFuzzer keeps the input as a crash.
void Require(bool condition) {
    if (!condition) std::abort();
}

// The same text is tried in both record forms, each with its own fresh record, because a text that
// one form refuses may still load in the other. A refusal is an accepted outcome; the checks start
// once a load has succeeded.
void CheckRecord(std::string_view text) {
    CommonGameData record;
    if (FromRecordJson(text, record)) {
        CommonGameData again;
        Require(FromRecordJson(ToRecordJson(record), again));
        Require(again.GameData.ReferenceGameData.SameValues(record.GameData.ReferenceGameData));
        Require(again.GameData.ValueGameData.UpdateVersionShot == record.GameData.ValueGameData.UpdateVersionShot);
        Require(again.GameData.ValueGameData.IsTutorialMode == record.GameData.ValueGameData.IsTutorialMode);
    }
    CommonGameData threaded;
    if (FromSerializerJson(text, threaded)) {
        CommonGameData again;
        Require(FromSerializerJson(ToSerializerJson(threaded), again));
        Require(again.GameData.SameValues(threaded.GameData));
    }
}

void CheckSettings(std::string_view text) {
    using Runtime::Services::PlayerSettings::PlayerSettings;
    PlayerSettings settings;
    if (!FromRecordJson(text, settings)) return;
    PlayerSettings again;
    Require(FromRecordJson(ToRecordJson(settings), again));
    // The volume is compared by its bits because == would fail for a NaN that came back unchanged
    // and would let -0.0 pass for 0.0.
    Require(again.LanguageIndex == settings.LanguageIndex && again.FontSizeIndex == settings.FontSizeIndex &&
            again.ResolutionIndex == settings.ResolutionIndex && again.WindowedMode == settings.WindowedMode &&
            std::bit_cast<uint32_t>(again.VolumeValue) == std::bit_cast<uint32_t>(settings.VolumeValue));
}

void CheckPreferences(std::string_view text) {
    auto entries = engine::PreferenceStore::Parse(text);
    if (!entries) return;
    auto again = engine::PreferenceStore::Parse(engine::PreferenceStore::Serialize(*entries));
    // The null test must come before size(). Equal sizes, together with the loop below finding
    // each key, mean the second map has no lost and no extra entries.
    Require(again && again->size() == entries->size());
    // Every value reads back as it was, floats bit for bit (NaN payloads aside).
    for (const auto& [key, value] : *entries) {
        const auto it = again->find(key);
        // Comparing the variant index keeps a number from coming back as another type, and it has
        // to precede std::get<float> below, which throws when the alternative differs.
        Require(it != again->end() && it->second.index() == value.index());
        if (const float* f = std::get_if<float>(&value)) {
            const float back = std::get<float>(it->second);
            // For example, -0.0 (bits 0x80000000) returning as 0.0 (bits 0) fails here, while a
            // NaN may return as a NaN with other bits.
            Require(std::isnan(*f) ? std::isnan(back) : std::bit_cast<uint32_t>(back) == std::bit_cast<uint32_t>(*f));
        } else {
            Require(it->second == value);
        }
    }
}

// std::invalid_argument is the one accepted way to refuse a text. Any other exception leaves this
// function uncaught and ends the run.
void CheckVector(std::string_view text) {
    try {
        KelvUtils::Json::Vector3JsonConverter().ReadJson(text);
        KelvUtils::Json::QuaternionJsonConverter().ReadJson(text);
    } catch (const std::invalid_argument&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initializer runs once per process, so the log sink is replaced on the first input
    // and not again for the later ones.
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::ELogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    // The view borrows the caller's buffer, which has no terminating zero and is valid for this
    // call alone.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRecord(text);
    CheckSettings(text);
    CheckPreferences(text);
    CheckVector(text);
    return 0;
}
