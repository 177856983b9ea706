#pragma once
#include "engine/physics/Ray.h"

namespace engine {

// The earlier spelling of physics::Ray, which cameras answer; new code names physics::Ray.
using Ray = physics::Ray;

} // namespace engine
