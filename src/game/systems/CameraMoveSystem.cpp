/*
 * Recomputes the camera position from scratch on each run, so a run that finds either view missing
 * leaves the camera where it was.
 */
#include "game/systems/CameraMoveSystem.h"

#include "engine/core/Transform.h"

namespace ECS::Game::Systems {

void CameraMoveSystem::Run() {
    if (_camera->Count() == 0 || _player->Count() == 0) return;
    auto* camera = _camera->Get<MonoLinkComponent<Views::CameraView>>(0).View;
    auto* player = _player->Get<MonoLinkComponent<Views::PlayerView>>(0).View;
    if (!camera || !player) return;
    const glm::vec3 shift = _config.GlobalConfig().CameraShift;
    // With a shift of (1, 5, -4) and the character at z 10, the camera goes to (1, 5, 6).
    camera->GetTransform().SetPosition({shift.x, shift.y, player->GetTransform().Position().z + shift.z});
}

} // namespace ECS::Game::Systems
