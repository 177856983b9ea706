/*
 * Maps each EWebResult to its name as a string literal.
 */
#include "engine/platform/web/WebResult.h"

#include <stdexcept>

namespace engine {

const char* ToString(EWebResult result) {
    switch (result) {
    case EWebResult::Success: return "Success";
    case EWebResult::ConnectionError: return "ConnectionError";
    case EWebResult::ProtocolError: return "ProtocolError";
    }
    // Reached only by a value outside the enumerators.
    throw std::out_of_range("Unknown EWebResult");
}

} // namespace engine
