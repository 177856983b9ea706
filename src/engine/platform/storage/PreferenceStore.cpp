/*
 * Keeps typed preferences in a map in memory and mirrors them to one JSON file. The constructor
 * runs Load, which reads the file and hands its text to Parse; from then on getters and setters
 * touch the map alone. Each change sets _dirty, and Save writes the whole map through Serialize
 * when _dirty is set, also from the destructor. Load can set _writeBlocked, which makes Save
 * refuse changes for the lifetime of the store. In the file an entry is an object whose one member
 * names the kind, such as {"volume": {"float": 0.5}}.
 */
#include "engine/platform/storage/PreferenceStore.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ParseFloat.h"
#include "engine/platform/storage/AtomicFile.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Decodes sequence by sequence: the lead byte gives the length and the first bits, and each
// following byte (10xxxxxx) adds six more. The bytes C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9,
// which is at least 0x80 and so passes. Empty text is valid.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t length;
        uint32_t codePoint;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            codePoint = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            codePoint = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            codePoint = c & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by length; slots 0 and 1 are never read, since one-byte characters are handled
        // above. The test refuses overlong forms (C0 80 decodes to 0, below 0x80), surrogates and
        // values past 10FFFF.
        static constexpr uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// The JSON library's dump throws on text that is not UTF-8, so refusing it on entry keeps a bad
// key or text from failing a later Save.
void RequireUtf8(std::string_view text, const char* what) {
    if (!IsValidUtf8(text)) throw std::invalid_argument(std::string("[PreferenceStore] ") + what + " is not valid UTF-8");
}

// Floats are written in their shortest decimal form; JSON has no non-finite numbers, so those
// are written as texts.
Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return ShortestFloatAsDouble(value);
}

std::optional<float> FloatFromJson(const Json& json) {
    if (json.is_number()) {
        float number = 0.0f;
        if (!NarrowToFiniteFloat(json.get<double>(), number)) return std::nullopt;
        return number;
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<int32_t> IntFromJson(const Json& json) {
    // The parser stores numbers without a minus sign as unsigned, and is_number_integer is true
    // for those too, so this test comes first. 3000000000 is above 2147483647 and is refused
    // rather than wrapped; 3.0 is a floating-point number and matches neither branch.
    if (json.is_number_unsigned()) {
        const auto v = json.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    if (json.is_number_integer()) {
        const auto v = json.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    return std::nullopt;
}

std::optional<PreferenceStore::Value> EntryFromJson(const Json& json) {
    // Exactly one member, or the kind would be ambiguous. An unknown kind or a value of the wrong
    // type falls through to nullopt.
    if (!json.is_object() || json.size() != 1) return std::nullopt;
    const auto member = json.begin();
    const std::string& kind = member.key();
    const Json& value = member.value();
    if (kind == "int") {
        if (auto v = IntFromJson(value)) return PreferenceStore::Value(*v);
    } else if (kind == "float") {
        if (auto v = FloatFromJson(value)) return PreferenceStore::Value(*v);
    } else if (kind == "text") {
        if (value.is_string()) return PreferenceStore::Value(value.get<std::string>());
    }
    return std::nullopt;
}

} // namespace

PreferenceStore::PreferenceStore(std::string filePath) : _filePath(std::move(filePath)) { Load(); }

PreferenceStore::~PreferenceStore() {
    if (_dirty) Save();
}

std::optional<PreferenceStore::Entries> PreferenceStore::Parse(std::string_view text, size_t* skipped) {
    if (skipped) *skipped = 0;
    // The last argument turns exceptions off: broken text comes back as a discarded value instead
    // of a throw.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    Entries entries;
    for (const auto& [key, value] : root.items()) {
        if (auto entry = EntryFromJson(value))
            entries.insert_or_assign(key, std::move(*entry));
        else if (skipped)
            ++*skipped;
    }
    return entries;
}

std::string PreferenceStore::Serialize(const Entries& entries) {
    // Starts as an object, not the default null: an empty store must write {}, which Parse
    // accepts, and not null, which it would refuse.
    Json root = Json::object();
    for (const auto& [key, value] : entries) {
        Json entry = Json::object();
        if (auto i = std::get_if<int32_t>(&value))
            entry["int"] = *i;
        else if (auto f = std::get_if<float>(&value))
            entry["float"] = FloatToJson(*f);
        else
            entry["text"] = std::get<std::string>(value);
        root[key] = std::move(entry);
    }
    return root.dump();
}

void PreferenceStore::Load() {
    std::string text;
    const FileReadResult read = ReadWholeRegularFile(_filePath, text, MaxFileBytes);
    // No write block here: the first Save after a change creates the file.
    if (read.Status == EFileRead::Missing) return;
    if (read.Status == EFileRead::NotRegular || read.Status == EFileRead::Failed) {
        // Whatever it holds may still be good: never write over it in this run.
        _writeBlocked = true;
        Log::Error("[PreferenceStore] " + read.Failure + "; starting with no preferences and not saving them");
        return;
    }
    size_t skipped = 0;
    // Whatever else is not Ok counts as damaged, the same as text Parse refuses.
    auto entries = read.Ok() ? Parse(text, &skipped) : std::nullopt;
    if (!entries) {
        const std::string aside = _filePath + ".damaged";
        std::error_code error;
        std::filesystem::rename(_filePath, aside, error);
        // The damaged file is still at _filePath then, and a save would replace it.
        if (error) _writeBlocked = true;
        Log::Error("[PreferenceStore] " + _filePath + " is damaged; starting with no preferences" +
                   (error ? " (could not move it aside: " + error.message() + "; not saving over it)" : "; kept it as " + aside));
        return;
    }
    if (skipped > 0)
        Log::Error(fmt::format("[PreferenceStore] Skipped {} malformed entries of {}", skipped, _filePath));
    // _dirty stays false, so loading alone leads to no write.
    _entries = std::move(*entries);
}

void PreferenceStore::Put(std::string_view key, Value value) {
    RequireUtf8(key, "Key");
    auto it = _entries.find(key);
    if (it == _entries.end())
        _entries.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    _dirty = true;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    RequireUtf8(value, "Text");
    Put(key, std::string(value));
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return defaultValue;
    // No conversion between kinds: a key holding the float 3.0 answers defaultValue here.
    auto v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return defaultValue;
    auto v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return std::string(defaultValue);
    auto v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return _entries.find(key) != _entries.end(); }

std::optional<EPreferenceKind> PreferenceStore::KindOf(std::string_view key) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    // The variant's index is the kind, so the order int32_t, float, std::string in Value must
    // match Int, Float, Text in EPreferenceKind.
    return static_cast<EPreferenceKind>(it->second.index());
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = _entries.find(key);
    if (it == _entries.end()) return;
    _entries.erase(it);
    _dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (_entries.empty()) return;
    _entries.clear();
    _dirty = true;
}

bool PreferenceStore::Save() {
    if (!_dirty) return true;
    if (_writeBlocked) {
        // Logged once per store; later refused calls, the destructor's included, answer false
        // silently.
        if (!_refusalLogged) Log::Error("[PreferenceStore] Not saving " + _filePath + ": it could not be read, so it is left as it is");
        _refusalLogged = true;
        return false;
    }
    std::error_code error;
    const auto parent = std::filesystem::path(_filePath).parent_path();
    // A bare file name has an empty parent, meaning the current directory, which needs no
    // creating.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    std::string failure = error ? "Cannot create " + parent.string() + ": " + error.message()
                                : WriteFileAtomically(_filePath, Serialize(_entries));
    if (!failure.empty()) {
        // _dirty stays set, so a later Save or the destructor tries again.
        Log::Error("[PreferenceStore] " + failure);
        return false;
    }
    _dirty = false;
    return true;
}

} // namespace engine
