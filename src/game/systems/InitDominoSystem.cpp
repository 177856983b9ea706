/*
 * Turns the DominoComponent of a newly linked tile into meshes, materials and labels, treating the
 * Empty value as a separate case because it has no sides to look up.
 */
#include "game/systems/InitDominoSystem.h"

#include "engine/core/GameObject.h"

namespace ECS::Game::Systems {

using Runtime::DataBase::General::GameCFG::MaterialType;

void InitDominoSystem::Init(Entity entity, Views::DominoView& view) {
    const DominoComponent domino = entity.Get<DominoComponent>();
    if (domino == DominoComponent::Empty) {
        view.SetMaterial(_views.GetMaterial(_materials, MaterialType::FullTransparent, 0), nullptr, nullptr, true);
        view.SetDots(-1, -1);
        view.EnableOutline(true);
    } else {
        const int a = domino.SideValueA;
        const int b = domino.SideValueB;
        auto base = _views.GetMaterial(_materials, MaterialType::Domino, 1);
        auto matA = _views.GetMaterial(_materials, MaterialType::DominoSide, a);
        auto matB = _views.GetMaterial(_materials, MaterialType::DominoSide, b);
        view.SetMesh(_views.GetDominoMesh(_prefabs, a, b));
        // The higher value's material goes first: 6|2 passes matA, matB and 2|6 passes matB, matA.
        // For a double both materials come from the same value, so the order has no effect.
        if (a > b) view.SetMaterial(base, matA, matB, false);
        else view.SetMaterial(base, matB, matA, false);
        view.EnableOutline(false);
        view.SetDots(a, b);
    }
    // Activation comes last, so a view that was created inactive appears only once it is fully
    // dressed.
    view.GetGameObject().SetActive(true);
}

} // namespace ECS::Game::Systems
