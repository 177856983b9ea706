#pragma once
// Field-checked reading of configuration JSON. Included only by the configuration loaders.
#include "game/config/ConfigLoadError.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace Runtime::DataBase::General::GameCFG::Detail {

// Reads the fields of one JSON object, naming file and field in every error. Finish() rejects
// fields nobody read, so a misspelt key is reported instead of silently taking a default.
class ObjectReader {
public:
    ObjectReader(const nlohmann::json& node, std::string file, std::string path);

    int Int(const std::string& key) const;
    // An integer in [min, max]; outside: "must be between <min> and <max>".
    int Int(const std::string& key, int min, int max) const;
    // Every number read is finite in single precision (1e39 is refused, not read as infinity).
    float Float(const std::string& key) const;
    float Float(const std::string& key, float fallback) const;
    // A number in [min, max] (the fallback when the field is absent).
    float Float(const std::string& key, float min, float max) const;
    float Float(const std::string& key, float fallback, float min, float max) const;
    bool Bool(const std::string& key) const;
    std::string String(const std::string& key) const;
    // Each component in [-bound, bound].
    glm::vec3 Vec3(const std::string& key, float bound) const;
    // "#RRGGBB" or "#RRGGBBAA", answered as 0..1 RGBA.
    glm::vec4 Color(const std::string& key) const;
    bool Has(const std::string& key) const { return _node.contains(key); }

    ObjectReader Object(const std::string& key) const;
    // Calls `each` with a reader for every element (which must be an object) and its index.
    void Objects(const std::string& key, const std::function<void(ObjectReader&, size_t)>& each) const;
    // The array's elements as raw JSON, for lists of plain values.
    const nlohmann::json& Array(const std::string& key) const;
    // As above, refusing more than `maxCount` elements.
    void Objects(const std::string& key, size_t maxCount, const std::function<void(ObjectReader&, size_t)>& each) const;
    const nlohmann::json& Array(const std::string& key, size_t maxCount) const;

    void Finish() const;

    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;
    std::string FieldPath(const std::string& key) const;
    const std::string& File() const { return _file; }

private:
    const nlohmann::json& Field(const std::string& key) const;

    const nlohmann::json& _node;
    std::string _file;
    std::string _path;
    mutable std::set<std::string> _read;
};

// The largest configuration or level file read.
inline constexpr size_t MaxFileBytes = 16u * 1024u * 1024u;

// Parses a whole regular file of at most MaxFileBytes; errors name the file and "<document>".
nlohmann::json ParseFile(const std::filesystem::path& file);

} // namespace Runtime::DataBase::General::GameCFG::Detail
