#pragma once
#include <cstddef>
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

    // Objects (game objects and components) are made on the heap, or in the blocks of the
    // ObjectArena open when they are made; either way `delete` frees them as usual.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept;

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

// While an arena is open (the innermost one, on the thread that opened it), the game objects and
// components made are laid one after the other in its blocks of memory instead of taking a heap
// allocation each: a tree built in one go, such as a level's track, then lies together in memory
// in the order it was built (so what walks it next reads it at memory speed) and costs a few
// allocations instead of thousands. Objects keep their own lifetimes: a block is freed when the
// last object in it is, so closing the arena frees nothing that lives. Main thread use: objects
// made in an arena are destroyed on the thread that made them.
class ObjectArena {
public:
    explicit ObjectArena(std::size_t blockBytes = 32 * 1024);
    ~ObjectArena();
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;

    // Room for an object of `bytes` after its header, or null when it does not fit in a block.
    void* Allocate(std::size_t bytes);
    // The arena open on this thread, or null.
    static ObjectArena* Current();
    // Blocks not yet freed, of every arena of this thread (open ones and those kept by objects).
    static std::size_t LiveBlocks();

private:
    friend void* ArenaAllocate(std::size_t bytes);
    friend void* HeapAllocate(std::size_t bytes);
    friend void ArenaFree(void* memory) noexcept;
    struct Block;
    void CloseBlock();
    // An object of `block` was freed.
    static void Release(Block* block) noexcept;

    std::size_t _blockBytes;
    Block* _block = nullptr;
    std::size_t _used = 0;
    ObjectArena* _outer;
};

// Memory from the open ObjectArena when it has room, else from the heap; ArenaFree gives back
// either kind. ArenaAllocator uses it for what objects own and are built with: their liveness
// records and their first, small lists of components and children, so these lie beside them.
// Lists that grow past that go to the heap, so a long-lived list (a scene's roots, a parent of
// many) does not keep an arena block for itself; a small one made in an arena does.
void* ArenaAllocate(std::size_t bytes);
// The same from the heap alone.
void* HeapAllocate(std::size_t bytes);
void ArenaFree(void* memory) noexcept;
// The largest request ArenaAllocator takes from an arena (four pointers).
inline constexpr std::size_t ArenaListBytes = 32;

template <class T>
struct ArenaAllocator {
    static_assert(alignof(T) <= 16, "arena memory is aligned to 16 bytes");
    using value_type = T;
    ArenaAllocator() = default;
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        return static_cast<T*>(bytes <= ArenaListBytes ? ArenaAllocate(bytes) : HeapAllocate(bytes));
    }
    void deallocate(T* memory, std::size_t) noexcept { ArenaFree(memory); }
    template <class U>
    bool operator==(const ArenaAllocator<U>&) const noexcept {
        return true;
    }
};

// Marks a game object or component for removal at the end of the frame. Destroying a game object
// destroys its children and components. Until then the object is usable and Refs still read it.
void Destroy(Object& object);
// Destroys at once: OnDisable and OnDestroy run now, every Ref reads null on return.
void DestroyImmediate(Object& object);

} // namespace engine
