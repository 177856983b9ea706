/*
 * Creates a scene's root objects and tears them down in two stages: the destroy sequences run
 * first, while the list is still in place, and the memory is freed afterwards.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::Scene(Key, SceneManager& manager, std::string name, int handle)
    : _manager(manager), _name(std::move(name)), _handle(handle) {}

Scene::~Scene() { DestroyAllRoots(); }

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

GameObject& Scene::CreateGameObject(std::string name) { return CreateRoot(std::move(name), false); }
GameObject& Scene::CreateUiObject(std::string name) { return CreateRoot(std::move(name), true); }

GameObject& Scene::CreateRoot(std::string name, bool ui) {
    _roots.push_back(std::make_unique<GameObject>(GameObject::Key{}, *this, nullptr, std::move(name), ui));
    return *_roots.back();
}

void Scene::DestroyAllRoots() {
    // Index loop: a hook may create or destroy roots while we go.
    for (size_t i = 0; i < _roots.size(); ++i) _roots[i]->RunDestroySequence();
    // Moved to a local so that destructors find the scene already empty; the objects are freed
    // when `roots` leaves scope.
    auto roots = std::move(_roots);
    _roots.clear();
}

} // namespace engine
