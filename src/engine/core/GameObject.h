#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class SceneManager;
class GameObject;

// The owned lists of the object tree (a scene's roots, an object's children, its components),
// in arena memory when made in an ObjectArena.
using GameObjectList = std::vector<std::unique_ptr<GameObject>, ArenaAllocator<std::unique_ptr<GameObject>>>;
using ComponentList = std::vector<std::unique_ptr<Component>, ArenaAllocator<std::unique_ptr<Component>>>;

// A node of a scene: a name, an active flag, components and children. Made only by a Scene
// (roots) or by a parent (children); a scene owns its roots, an object owns its children and its
// components. Objects are destroyed through Destroy / DestroyImmediate, never deleted by hand.
class GameObject final : public Object {
public:
    class Key {
        Key() = default;
        friend class Scene;
        friend class GameObject;
    };
    GameObject(Key, Scene& scene, GameObject* parent, std::string name, bool ui);
    ~GameObject() override;

    // A new child, last among the children, active, with a Transform (or a RectTransform).
    GameObject& CreateChild(std::string name = "GameObject");
    GameObject& CreateUiChild(std::string name = "GameObject");

    // Activation: changes run OnEnable/OnDisable of the affected behaviours, parent first, then
    // children in sibling order.
    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    // Constructs the component and attaches it: Awake runs now if the object is active in the
    // hierarchy, then OnEnable if the behaviour is enabled. A second Transform is refused.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        static_assert(!std::is_base_of_v<Transform, T>, "a GameObject has exactly one Transform");
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    // The first component of type T (in attachment order), or null. Components destroyed are
    // skipped; those only marked for the end of the frame are still found.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components)
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) found.push_back(t);
        return found;
    }
    // Depth first, this object first; inactive objects only when asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    Transform& GetTransform() const { return *_transform; }
    // The scene holding this object (never null while the object lives).
    Scene* GetScene() const { return _scene; }
    GameObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Throws std::out_of_range for an index outside [0, ChildCount()).
    GameObject& GetChild(int index) const;

    // `callback` runs once when the object is really destroyed (after the OnDestroy of its
    // behaviours, before its Refs turn null). Answers an id for RemoveOnDestroyed.
    int AddOnDestroyed(std::function<void()> callback);
    void RemoveOnDestroyed(int id);

    void Destroy() override;

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Component;

    // A final class is matched by its exact type, one comparison, rather than by a cast that
    // walks the class tree: the renderer asks every object for several kinds each frame.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>) return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else return dynamic_cast<T*>(c);
    }
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void SetSceneRecursive(Scene* scene);
    // Hooks and callbacks of the whole tree, children first; Refs turn null. Memory stays.
    void RunDestroySequence();
    void DestroyComponentNow(Component& component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto* t : GetComponents<T>()) found.push_back(t);
        for (const auto& child : _children) child->CollectInChildren(found, includeInactive);
    }

    Scene* _scene;
    GameObject* _parent;
    Transform* _transform = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy;
    bool _destroying = false;
    ComponentList _components; // the Transform first
    GameObjectList _children;
    struct DestroyedCallback {
        int Id;
        std::function<void()> Callback;
    };
    std::vector<DestroyedCallback> _onDestroyed;
    int _nextCallbackId = 1;
};

} // namespace engine
