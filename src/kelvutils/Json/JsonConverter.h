#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace KelvUtils::Json {

// Writes and reads values of one type as JSON tokens, for a serializer that meets that type.
// Stateless; callable from any thread.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;
    // True for exactly the handled type.
    virtual bool CanConvert(std::type_index objectType) const = 0;
    // The JSON token of `value`, or the empty text to write nothing at all (an empty optional).
    // std::invalid_argument when `value` is not of the handled type.
    virtual std::string WriteJson(const std::any& value) const = 0;
    // Reads a JSON token written by WriteJson. std::invalid_argument for a token that is not such
    // a text (not a JSON string, fewer parts than components, a part that is not a number).
    virtual std::any ReadJson(std::string_view token) const = 0;
};

using JsonConverterPtr = std::shared_ptr<const JsonConverter>;

// How a serializer writes members: null members, members at their type's default and members
// that loop back to an enclosing object are left out; compact output; converters tried in order.
struct JsonSerializerSettings {
    bool SkipNullMembers = true;
    bool SkipDefaultMembers = true;
    bool SkipReferenceLoops = true;
    bool Indented = false;
    std::vector<JsonConverterPtr> Converters;

    // The first converter that takes `objectType`, or nullptr.
    const JsonConverter* FindConverter(std::type_index objectType) const {
        for (const auto& converter : Converters)
            if (converter->CanConvert(objectType)) return converter.get();
        return nullptr;
    }
};

} // namespace KelvUtils::Json
