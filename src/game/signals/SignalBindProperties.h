#pragma once
#include "services/CommonPlayerData/GameDataComponent.h"

// Value signal: binds the interface to the progress. Data is a copy of the progress component, so
// its reference part holds the very observable values of the live progress: a receiver that
// subscribes to them sees every later change. Filled field by field.
struct SignalBindProperties {
    ECS::Game::Components::GameDataComponent Data;
};
