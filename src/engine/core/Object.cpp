#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

int NextInstanceId() {
    static int next = 0;
    return ++next;
}

SceneManager& ManagerOf(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) return go->GetScene()->Manager();
    if (auto* component = dynamic_cast<Component*>(&object))
        return component->GetGameObject().GetScene()->Manager();
    throw std::invalid_argument("Destroy: not a game object or component");
}

} // namespace

Object::Object(std::string name) : _instanceId(NextInstanceId()), _name(std::move(name)) {}

Object::~Object() { EndLife(); }

const std::shared_ptr<ObjectLife>& Object::Life() const {
    if (!_life) {
        _life = std::make_shared<ObjectLife>();
        _life->Alive = true;
    }
    return _life;
}

void Object::EndLife() {
    _destroyed = true;
    if (_life) _life->Alive = false;
}

void Destroy(Object& object) { object.Destroy(); }

void DestroyImmediate(Object& object) { ManagerOf(object).DestroyNow(object); }

} // namespace engine
