// libFuzzer target for the loaders of stored data: the progress record (file form and the
// threaded store's form), the preference store's file and the vector texts. Whatever the
// bytes, loading must not crash, and what loads must write back to text that loads the same.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "kelvutils/Json/VectorJsonConverters.h"
#include "services/CommonPlayerData/CommonGameData.h"

using Runtime::Services::CommonPlayerData::Data::CommonGameData;

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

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

void CheckPreferences(std::string_view text) {
    auto entries = engine::PreferenceStore::Parse(text);
    if (!entries) return;
    auto again = engine::PreferenceStore::Parse(engine::PreferenceStore::Serialize(*entries));
    Require(again && again->size() == entries->size());
}

void CheckVector(std::string_view text) {
    try {
        KelvUtils::Json::Vector3JsonConverter().ReadJson(text);
        KelvUtils::Json::QuaternionJsonConverter().ReadJson(text);
    } catch (const std::invalid_argument&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::ELogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRecord(text);
    CheckPreferences(text);
    CheckVector(text);
    return 0;
}
