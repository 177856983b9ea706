#pragma once
#include "kelvutils/Uid/Uid.h"

namespace ECS::Game::Components {

// Reserved: the id of the owning entity.
struct OwnerComponent {
    KelvUtils::Uid Value;
};

} // namespace ECS::Game::Components
