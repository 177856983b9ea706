#pragma once
#include <string>

#include "kelvutils/Uid/Uid.h"

namespace ECS::Game::Components {

// Unique id of the entity; its text form is the text form of the id.
struct UIdComponent {
    KelvUtils::Uid Value;

    std::string ToString() const { return Value.ToString(); }
};

} // namespace ECS::Game::Components
