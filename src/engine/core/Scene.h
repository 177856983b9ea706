#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class SceneManager;

// A set of root objects, owned by the scene. Scenes are made by the SceneManager (from a
// registered builder, or empty by CreateScene) and freed when their unload completes: keep a
// Scene& or Scene* only while the scene is loaded (Handle() identifies it for longer).
class Scene {
public:
    class Key {
        Key() = default;
        friend class SceneManager;
    };
    Scene(Key, SceneManager& manager, std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // False while its builder has not run yet and once its unload has begun.
    bool IsLoaded() const { return _loaded; }
    // Unique per process, never reused.
    int Handle() const { return _handle; }
    SceneManager& Manager() const { return _manager; }

    std::vector<GameObject*> Roots() const;
    int RootCount() const { return static_cast<int>(_roots.size()); }

    GameObject& CreateGameObject(std::string name = "GameObject");
    GameObject& CreateUiObject(std::string name = "GameObject");

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    GameObject& CreateRoot(std::string name, bool ui);
    // Destroys every root now (hooks run); the scene is empty afterwards.
    void DestroyAllRoots();

    SceneManager& _manager;
    std::string _name;
    int _handle;
    bool _loaded = false;
    GameObjectList _roots;
};

} // namespace engine
