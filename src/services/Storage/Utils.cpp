/*
 * Hands out one shared settings object for the JSON serializer, by reference, so no caller pays
 * for building it again.
 */
#include "services/Storage/Utils.h"

#include "kelvutils/Json/VectorJsonConverters.h"

namespace Utils {

const KelvUtils::Json::JsonSerializerSettings& Utils::JsonSerializerSettings() {
    using namespace KelvUtils::Json;
    // Built on the first call, even when several threads make it at once, and kept until the
    // program ends.
    static const KelvUtils::Json::JsonSerializerSettings settings{
        .SkipNullMembers = true,
        .SkipDefaultMembers = true,
        .SkipReferenceLoops = true,
        .Indented = false,
        .Converters = {std::make_shared<Vector2JsonConverter>(), std::make_shared<Vector3JsonConverter>(),
                       std::make_shared<NullableVector3JsonConverter>(), std::make_shared<QuaternionJsonConverter>(),
                       std::make_shared<NullableQuaternionJsonConverter>()},
    };
    return settings;
}

} // namespace Utils
