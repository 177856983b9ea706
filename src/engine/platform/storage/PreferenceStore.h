#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class EPreferenceKind { Int, Float, Text };

// The application's key-value preference store: per text key one value of one kind (32-bit
// integer, 32-bit float, UTF-8 text), kept in one JSON file. The file is read by the constructor;
// changes are visible at once and become durable on Save() and when the store is destroyed
// (a clean exit). A missing file is an empty store. A damaged file (not a preferences object, or
// too large) is logged as an error, moved aside to "<file>.damaged" so nothing is lost, and the
// store starts empty; a file that cannot be read (permission, I/O error, a FIFO or directory in
// its place) is logged, and the store starts empty and never saves over it in this run; single
// malformed entries are skipped (one error line names how many). Main thread only.
class PreferenceStore {
public:
    using Value = std::variant<int32_t, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    static constexpr std::string_view FileName = "preferences.json";
    static constexpr size_t MaxFileBytes = 16u * 1024u * 1024u;

    explicit PreferenceStore(std::string filePath);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Each set replaces what the key held, whatever its kind. Keys and texts must be valid
    // UTF-8 (std::invalid_argument otherwise; nothing is stored).
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // A missing key, or a key holding another kind, answers `defaultValue`.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    std::optional<EPreferenceKind> KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last successful write (crash-safe
    // whole-file replacement). Answers false after logging an error when the write failed or
    // was refused (the file could not be read at start).
    bool Save();

    const std::string& FilePath() const { return _filePath; }
    size_t Count() const { return _entries.size(); }

    // The file format, exposed for tests and the fuzz target. Parse answers nothing when the
    // text is not a JSON object; `skipped` receives the number of malformed entries left out.
    static std::optional<Entries> Parse(std::string_view text, size_t* skipped = nullptr);
    static std::string Serialize(const Entries& entries);

private:
    void Load();
    void Put(std::string_view key, Value value);

    std::string _filePath;
    Entries _entries;
    bool _dirty = false;
    // The file exists but could not be read (or moved aside): Save leaves it alone.
    bool _writeBlocked = false;
    bool _refusalLogged = false;
};

} // namespace engine
