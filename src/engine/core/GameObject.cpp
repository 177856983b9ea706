/*
 * Builds the object tree, carries activation down it and takes it apart. The active state is
 * worked out per object from its own flag and its parent's result, then passed to its behaviours
 * through SyncState and on to its children. Destroy only marks the object and queues it with the
 * scene's manager; RunDestroySequence runs the hooks and callbacks, and DestroyComponentNow
 * removes a single component.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// A child made under an inactive parent starts inactive in the hierarchy although its own flag is
// on.
GameObject::GameObject(Key, Scene& scene, GameObject* parent, std::string name, bool ui)
    : Object(std::move(name)),
      _scene(&scene),
      _parent(parent),
      _activeInHierarchy(parent ? parent->_activeInHierarchy : true) {
    std::unique_ptr<Transform> transform =
        ui ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    transform->_gameObject = this;
    transform->SetName(Name());
    // The plain pointer is taken before the move below, which leaves the local one null.
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::CreateChild(std::string name) {
    // The list holds pointers, so the returned reference stays valid when later children make it
    // grow.
    _children.push_back(std::make_unique<GameObject>(Key{}, *_scene, this, std::move(name), false));
    return *_children.back();
}

GameObject& GameObject::CreateUiChild(std::string name) {
    _children.push_back(std::make_unique<GameObject>(Key{}, *_scene, this, std::move(name), true));
    return *_children.back();
}

GameObject& GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range("GameObject::GetChild: index out of range");
    return *_children[static_cast<size_t>(index)];
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = _activeSelf && (!_parent || _parent->_activeInHierarchy) && !_destroying;
    // An unchanged result ends the walk: activating a parent does not reach below a child whose
    // own flag is off.
    if (now == _activeInHierarchy) return;
    // Stored before the hooks and the children run, since both read it.
    _activeInHierarchy = now;
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < _components.size(); ++i)
        if (auto* behaviour = _components[i]->AsBehaviour()) behaviour->SyncState();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    if (_destroying) throw std::logic_error("AddComponent: the object is being destroyed");
    component->_gameObject = this;
    component->SetName(Name());
    Component& added = *component;
    _components.push_back(std::move(component));
    if (auto* behaviour = added.AsBehaviour()) {
        // The component is already owned by and linked to this object here, so its Awake can use
        // GetGameObject and find its siblings.
        _scene->Manager().RegisterBehaviour(*behaviour);
        behaviour->SyncState();
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

int GameObject::AddOnDestroyed(std::function<void()> callback) {
    const int id = _nextCallbackId++;
    _onDestroyed.push_back({id, std::move(callback)});
    return id;
}

void GameObject::RemoveOnDestroyed(int id) {
    std::erase_if(_onDestroyed, [id](const DestroyedCallback& c) { return c.Id == id; });
}

void GameObject::Destroy() {
    if (IsMarkedForDestroy()) return;
    MarkForDestroy();
    _scene->Manager().ScheduleDestroy(*this);
}

void GameObject::RunDestroySequence() {
    if (_destroying) return;
    // Set before any hook, so a hook that leads back here returns at once and Attach refuses new
    // components.
    _destroying = true;
    MarkForDestroy();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RunDestroySequence();
    for (size_t i = 0; i < _components.size(); ++i) {
        if (auto* behaviour = _components[i]->AsBehaviour()) {
            behaviour->RunDestroyHooks();
            _scene->Manager().UnregisterBehaviour(*behaviour);
        }
    }
    // Callbacks may register more callbacks (on other objects) or destroy other objects.
    auto callbacks = std::move(_onDestroyed);
    // With the list emptied, RemoveOnDestroyed called from a callback can no longer stop a later
    // one.
    _onDestroyed.clear();
    for (auto& entry : callbacks)
        if (entry.Callback) entry.Callback();
    for (auto& component : _components) component->EndLife();
    EndLife();
}

void GameObject::DestroyComponentNow(Component& component) {
    // _transform points at an entry of the list and must stay valid for the object's life.
    if (&component == _transform) return;
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it == _components.end()) return;
    // A hook that calls Destroy on this component now returns early instead of queuing it again.
    component.MarkForDestroy();
    if (auto* behaviour = component.AsBehaviour()) {
        behaviour->RunDestroyHooks();
        _scene->Manager().UnregisterBehaviour(*behaviour);
    }
    component.EndLife();
    // Find again: a hook may have changed the list.
    it = std::find_if(_components.begin(), _components.end(),
                      [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it != _components.end()) _components.erase(it);
}

} // namespace engine
