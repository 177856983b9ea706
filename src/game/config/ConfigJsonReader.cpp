#include "game/config/ConfigJsonReader.h"

#include <fmt/format.h>

#include "engine/platform/storage/AtomicFile.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Runtime::DataBase::General::GameCFG::Detail {

using nlohmann::json;

ObjectReader::ObjectReader(const json& node, std::string file, std::string path)
    : _node(node), _file(std::move(file)), _path(std::move(path)) {
    if (!_node.is_object())
        throw ConfigLoadError(_file, _path.empty() ? "<document>" : _path, "expected an object");
}

std::string ObjectReader::FieldPath(const std::string& key) const {
    return _path.empty() ? key : _path + "." + key;
}

void ObjectReader::Fail(const std::string& key, const std::string& problem) const {
    throw ConfigLoadError(_file, FieldPath(key), problem);
}

const json& ObjectReader::Field(const std::string& key) const {
    auto it = _node.find(key);
    if (it == _node.end()) Fail(key, "missing field");
    _read.insert(key);
    return *it;
}

int ObjectReader::Int(const std::string& key) const {
    const json& v = Field(key);
    if (!v.is_number_integer()) Fail(key, "expected an integer");
    const auto n = v.get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        Fail(key, "integer out of range");
    return static_cast<int>(n);
}

int ObjectReader::Int(const std::string& key, int min, int max) const {
    const int n = Int(key);
    if (n < min || n > max) Fail(key, fmt::format("{} is out of range: must be between {} and {}", n, min, max));
    return n;
}

float ObjectReader::Float(const std::string& key) const {
    const json& v = Field(key);
    if (!v.is_number()) Fail(key, "expected a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        Fail(key, "the number is too large");
    return static_cast<float>(d);
}

float ObjectReader::Float(const std::string& key, float fallback) const {
    return Has(key) ? Float(key) : fallback;
}

float ObjectReader::Float(const std::string& key, float min, float max) const {
    const float f = Float(key);
    if (!(f >= min && f <= max)) Fail(key, fmt::format("{} is out of range: must be between {} and {}", f, min, max));
    return f;
}

float ObjectReader::Float(const std::string& key, float fallback, float min, float max) const {
    return Has(key) ? Float(key, min, max) : fallback;
}

bool ObjectReader::Bool(const std::string& key) const {
    const json& v = Field(key);
    if (!v.is_boolean()) Fail(key, "expected true or false");
    return v.get<bool>();
}

std::string ObjectReader::String(const std::string& key) const {
    const json& v = Field(key);
    if (!v.is_string()) Fail(key, "expected a string");
    return v.get<std::string>();
}

glm::vec3 ObjectReader::Vec3(const std::string& key, float bound) const {
    const json& v = Field(key);
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
        !v[2].is_number())
        Fail(key, "expected three numbers [x, y, z]");
    glm::vec3 result;
    for (int i = 0; i < 3; ++i) {
        const double d = v[static_cast<size_t>(i)].get<double>();
        if (!(std::fabs(d) <= static_cast<double>(bound)))
            Fail(key, fmt::format("component {} is out of range: must be between {} and {}", i, -bound, bound));
        result[i] = static_cast<float>(d);
    }
    return result;
}

glm::vec4 ObjectReader::Color(const std::string& key) const {
    const std::string text = String(key);
    const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
        text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shapeOk) Fail(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    auto channel = [&](size_t at) {
        return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

ObjectReader ObjectReader::Object(const std::string& key) const {
    const json& v = Field(key);
    if (!v.is_object()) Fail(key, "expected an object");
    return ObjectReader(v, _file, FieldPath(key));
}

const json& ObjectReader::Array(const std::string& key) const {
    const json& v = Field(key);
    if (!v.is_array()) Fail(key, "expected an array");
    return v;
}

const json& ObjectReader::Array(const std::string& key, size_t maxCount) const {
    const json& v = Array(key);
    if (v.size() > maxCount) Fail(key, fmt::format("{} elements, at most {} are allowed", v.size(), maxCount));
    return v;
}

void ObjectReader::Objects(const std::string& key,
                           const std::function<void(ObjectReader&, size_t)>& each) const {
    Objects(key, std::numeric_limits<size_t>::max(), each);
}

void ObjectReader::Objects(const std::string& key, size_t maxCount,
                           const std::function<void(ObjectReader&, size_t)>& each) const {
    const json& list = Array(key, maxCount);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string elementPath = fmt::format("{}[{}]", FieldPath(key), i);
        if (!list[i].is_object()) throw ConfigLoadError(_file, elementPath, "expected an object");
        ObjectReader element(list[i], _file, elementPath);
        each(element, i);
        element.Finish();
    }
}

void ObjectReader::Finish() const {
    for (auto it = _node.begin(); it != _node.end(); ++it)
        if (!_read.count(it.key())) Fail(it.key(), "unknown field");
}

json ParseFile(const std::filesystem::path& file) {
    // Read without blocking: a FIFO or device in place of a file is refused with its kind named.
    std::string text;
    const engine::FileReadResult read = engine::ReadWholeRegularFile(file.string(), text, MaxFileBytes);
    if (read.Status == engine::EFileRead::Missing)
        throw ConfigLoadError(file.string(), "<document>", "cannot open the file: it does not exist");
    if (!read.Ok()) throw ConfigLoadError(file.string(), "<document>", "cannot open the file: " + read.Failure);
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        throw ConfigLoadError(file.string(), "<document>",
                              fmt::format("not valid JSON (byte {})", e.byte));
    } catch (const json::exception& e) {
        // out_of_range: a number beyond the range of double, such as 1e400
        throw ConfigLoadError(file.string(), "<document>", std::string("not valid JSON: ") + e.what());
    }
}

} // namespace Runtime::DataBase::General::GameCFG::Detail
