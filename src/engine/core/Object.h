#pragma once
#include <memory>
#include <string>

namespace engine {

// Shared by an object and every Ref to it; Alive turns false when the object is destroyed.
struct ObjectLife {
    bool Alive = true;
};

// Base of scene objects and components: a process-unique instance id (never reused) and a name.
// Not copyable or movable: Ref<T> and callers hold its address.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int InstanceId() const { return _instanceId; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Marks the object; it is removed at the end of the frame (see Destroy below).
    virtual void Destroy() = 0;
    // True from Destroy() (or the start of an immediate destruction) on.
    bool IsMarkedForDestroy() const { return _markedForDestroy; }
    // True once destroyed (its Refs read null); the memory may live a little longer.
    bool IsDestroyed() const { return _destroyed; }

    // The liveness record behind Ref<T>; made on first use so unreferenced objects cost nothing.
    const std::shared_ptr<ObjectLife>& Life() const;

protected:
    explicit Object(std::string name);
    void MarkForDestroy() { _markedForDestroy = true; }
    // Turns every Ref to this object null. Called once by the destruction code.
    void EndLife();

private:
    friend class GameObject;
    friend class SceneManager;
    int _instanceId;
    std::string _name;
    bool _markedForDestroy = false;
    bool _destroyed = false;
    mutable std::shared_ptr<ObjectLife> _life;
};

// Marks a game object or component for removal at the end of the frame. Destroying a game object
// destroys its children and components. Until then the object is usable and Refs still read it.
void Destroy(Object& object);
// Destroys at once: OnDisable and OnDestroy run now, every Ref reads null on return.
void DestroyImmediate(Object& object);

} // namespace engine
