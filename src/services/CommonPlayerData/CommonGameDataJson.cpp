/*
 * Converts the progress record to and from JSON in two forms that share one layout. Writing builds
 * a tree in ToJson, where the Put helpers decide by form what to leave out, and then dumps it.
 * Reading parses the text in FromJson, finds the nested objects and passes each member to the Read
 * overload for its type. Readers answer false for a wrong type or range, and that answer travels
 * up to the caller. Member names appear once on each side and have to match.
 */
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "services/CommonPlayerData/CommonGameData.h"

namespace Runtime::Services::CommonPlayerData::Data {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using ECS::Game::Components::GameDataComponent;
using ECS::Game::Components::ReferenceGameData;
using ECS::Game::Components::ValueGameData;
using TimePoint = std::chrono::system_clock::time_point;

// Both forms share one member layout; they differ only in what they leave out.
enum class EForm { Record, Serializer };

// ---- writing

template <class T>
bool IsDefault(const T& value) {
    // Compares with the type's own zero value (0 or false), not with the initial value a field has
    // in a new record.
    return value == T{};
}

// The record form writes each value given here; the serializer form drops 0 and false.
template <class T>
void Put(OrderedJson& object, const char* name, const T& value, EForm form) {
    if (form == EForm::Serializer && IsDefault(value)) return;
    object[name] = value;
}

// Works from the inside out: children have to be filled in before this call, because emptiness is
// judged now. In the serializer form a record with nothing but defaults shrinks to {}.
void PutObject(OrderedJson& object, const char* name, OrderedJson value, EForm form) {
    if (form == EForm::Serializer && value.empty()) return;
    object[name] = std::move(value);
}

// An observable becomes an object with one "value" member. In the serializer form Coins at 0
// leaves that object empty, so "Coins" itself is left out too.
template <class T>
void PutObservable(OrderedJson& object, const char* name, const engine::rx::ReactiveProperty<T>& holder, EForm form) {
    OrderedJson inner = OrderedJson::object();
    Put(inner, "value", holder.Value(), form);
    PutObject(object, name, std::move(inner), form);
}

std::string DateText(TimePoint date) {
    using namespace std::chrono;
    // floor rounds towards the earlier day, so the time of day is never negative, even before
    // 1970: one second before the epoch gives 1969-12-31 and 23:59:59.
    const auto day = floor<days>(date);
    const year_month_day ymd{day};
    const hh_mm_ss<nanoseconds> time{duration_cast<nanoseconds>(date - day)};
    // The zero padding is part of the format: the reader accepts only 30 characters with the
    // separators at fixed places.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:09}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

void PutDate(OrderedJson& object, const char* name, TimePoint date, EForm form) {
    // The record file never carries dates; the serializer writes the ones that are set.
    if (form == EForm::Record || date == ValueGameData::NoDate) return;
    object[name] = DateText(date);
}

// The ordered JSON type keeps insertion order, so the order of these calls is the order of the
// members in the text.
OrderedJson ToJson(const CommonGameData& record, EForm form) {
    const GameDataComponent& data = record.GameData;
    OrderedJson value = OrderedJson::object();
    PutDate(value, "FirstPlayDate", data.ValueGameData.FirstPlayDate, form);
    Put(value, "UpdateVersionShot", data.ValueGameData.UpdateVersionShot, form);
    PutDate(value, "CurrentLevelStartTime", data.ValueGameData.CurrentLevelStartTime, form);
    Put(value, "IsTutorialMode", data.ValueGameData.IsTutorialMode, form);

    const ReferenceGameData& refs = data.ReferenceGameData;
    OrderedJson reference = OrderedJson::object();
    PutObservable(reference, "Coins", *refs.Coins, form);
    PutObservable(reference, "IsNextLevelUnlocked", *refs.IsNextLevelUnlocked, form);
    PutObservable(reference, "CurrentLevelIndex", *refs.CurrentLevelIndex, form);
    PutObservable(reference, "IncomeUpgrade", *refs.IncomeUpgrade, form);
    PutObservable(reference, "SquadUpgrade", *refs.SquadUpgrade, form);

    OrderedJson gameData = OrderedJson::object();
    PutObject(gameData, "ValueGameData", std::move(value), form);
    PutObject(gameData, "ReferenceGameData", std::move(reference), form);
    OrderedJson root = OrderedJson::object();
    PutObject(root, "GameData", std::move(gameData), form);
    return root;
}

// ---- reading: a missing member keeps the default; a present one must have the right type.

std::optional<int> IntOf(const Json& json) {
    // Unsigned is tested first because the library counts unsigned numbers as integers as well,
    // and a huge one would wrap when read as int64_t. 3000000000 is refused here; a number with a
    // fraction part, even 3.0, falls through to the end.
    if (json.is_number_unsigned()) {
        const auto v = json.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (json.is_number_integer()) {
        const auto v = json.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

// Leaves out untouched when the number is refused.
bool Read(const Json& json, int& out) {
    auto v = IntOf(json);
    if (v) out = *v;
    return v.has_value();
}

bool Read(const Json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

// The caller has to make sure that at + count lies within the text. Signs and spaces are refused,
// and nine digits, the longest run used, still fit an int.
bool ParseDigits(std::string_view text, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

bool Read(const Json& json, TimePoint& out) {
    using namespace std::chrono;
    if (!json.is_string()) return false;
    const std::string_view text = json.get_ref<const std::string&>();
    // YYYY-MM-DDTHH:MM:SS.fffffffffZ
    if (text.size() != 30 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.' || text[29] != 'Z')
        return false;
    int y, mo, d, h, mi, s, nanos;
    // The length check above makes these fixed offsets valid: in 2024-03-05T06:07:08.000000009Z
    // the month starts at 5, the hour at 11 and the fraction at 20.
    if (!ParseDigits(text, 0, 4, y) || !ParseDigits(text, 5, 2, mo) || !ParseDigits(text, 8, 2, d) ||
        !ParseDigits(text, 11, 2, h) || !ParseDigits(text, 14, 2, mi) || !ParseDigits(text, 17, 2, s) ||
        !ParseDigits(text, 20, 9, nanos))
        return false;
    // The clock's range, with a margin: 1678 to 2261 fit its 64-bit nanoseconds.
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() refuses days that do not exist, such as 30 February. A leap second written as 60 is
    // refused as well.
    if (!ymd.ok() || y < 1678 || y > 2261 || h > 23 || mi > 59 || s > 59) return false;
    const auto since = sys_days{ymd}.time_since_epoch() + hours{h} + minutes{mi} + seconds{s} + nanoseconds{nanos};
    // Converts to the clock's own tick; where that is coarser than a nanosecond, the last digits
    // are dropped.
    out = TimePoint{duration_cast<system_clock::duration>(since)};
    return true;
}

// The Read overloads have to be declared above this template, or the calls for int and bool would
// not find them.
template <class T>
bool ReadMember(const Json& object, const char* name, T& out) {
    auto it = object.find(name);
    return it == object.end() || Read(*it, out);
}

// A missing observable keeps its current value, but one present without "value" is set to 0 or
// false. That is how the serializer form's omitted defaults read back. The value goes through
// SetValue on the existing holder, so copies sharing it see the change.
template <class T>
bool ReadObservable(const Json& object, const char* name, engine::rx::ReactiveProperty<T>& holder) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_object()) return false;
    T value{};
    if (!ReadMember(*it, "value", value)) return false;
    holder.SetValue(value);
    return true;
}

// Finds a nested object member; a missing one reads as an empty object.
bool Nested(const Json& object, const char* name, const Json*& out) {
    // Static, so that the pointer handed out stays valid after the return. Otherwise out points
    // into object, which has to outlive it.
    static const Json empty = Json::object();
    auto it = object.find(name);
    if (it == object.end()) {
        out = &empty;
        return true;
    }
    out = &*it;
    return it->is_object();
}

// Missing members keep what the record already holds, so pass a new record to get defaults. Values
// are stored as they are read, so after a false answer the members before the failing one may
// already have changed.
bool FromJson(std::string_view text, CommonGameData& record, EForm form) {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return false;
    const Json *gameData, *value, *reference;
    if (!Nested(root, "GameData", gameData) || !Nested(*gameData, "ValueGameData", value) ||
        !Nested(*gameData, "ReferenceGameData", reference))
        return false;
    ValueGameData& values = record.GameData.ValueGameData;
    // Dates are looked at only in the serializer form; in a record text they count as unknown
    // members and are ignored.
    if (form == EForm::Serializer &&
        (!ReadMember(*value, "FirstPlayDate", values.FirstPlayDate) ||
         !ReadMember(*value, "CurrentLevelStartTime", values.CurrentLevelStartTime)))
        return false;
    const ReferenceGameData& refs = record.GameData.ReferenceGameData;
    return ReadMember(*value, "UpdateVersionShot", values.UpdateVersionShot) &&
           ReadMember(*value, "IsTutorialMode", values.IsTutorialMode) && ReadObservable(*reference, "Coins", *refs.Coins) &&
           ReadObservable(*reference, "IsNextLevelUnlocked", *refs.IsNextLevelUnlocked) &&
           ReadObservable(*reference, "CurrentLevelIndex", *refs.CurrentLevelIndex) &&
           ReadObservable(*reference, "IncomeUpgrade", *refs.IncomeUpgrade) &&
           ReadObservable(*reference, "SquadUpgrade", *refs.SquadUpgrade);
}

} // namespace

// dump() without an indent gives the compact single line.
std::string ToRecordJson(const CommonGameData& record) { return ToJson(record, EForm::Record).dump(); }
bool FromRecordJson(std::string_view text, CommonGameData& record) { return FromJson(text, record, EForm::Record); }
std::string ToSerializerJson(const CommonGameData& record) { return ToJson(record, EForm::Serializer).dump(); }
bool FromSerializerJson(std::string_view text, CommonGameData& record) { return FromJson(text, record, EForm::Serializer); }

// Copying the struct alone would keep sharing the observables, so the copy is made through
// Detached().
CommonGameData DetachedCopy(const CommonGameData& record) { return CommonGameData{record.GameData.Detached()}; }

} // namespace Runtime::Services::CommonPlayerData::Data
