#include "engine/core/Object.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PIPPATH_OBJECT_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define PIPPATH_OBJECT_POOL 0
#endif
#endif
#ifndef PIPPATH_OBJECT_POOL
#define PIPPATH_OBJECT_POOL 1
#endif

#if PIPPATH_OBJECT_POOL
// Size classes of 16 bytes up to MaxPooled; larger objects go to the global allocator. Each class
// carves its blocks from chunks of about ChunkBytes and keeps its freed blocks for reuse.
class ObjectPool {
public:
    static constexpr std::size_t Step = 16;
    static constexpr std::size_t MaxPooled = 512;
    static constexpr std::size_t ChunkBytes = 16 * 1024;

    static bool Pooled(std::size_t size) { return size <= MaxPooled; }

    void* Allocate(std::size_t size) {
        Class& cls = _classes[ClassOf(size)];
        if (!cls.Free.empty()) {
            void* block = cls.Free.back();
            cls.Free.pop_back();
            return block;
        }
        if (cls.Next == cls.End) Refill(cls, (ClassOf(size) + 1) * Step);
        void* block = cls.Next;
        cls.Next += (ClassOf(size) + 1) * Step;
        return block;
    }
    void Free(void* block, std::size_t size) { _classes[ClassOf(size)].Free.push_back(block); }

private:
    // The freed blocks of a class are listed apart from them (not linked through them), so
    // handing one out does not read memory that has long left the cache.
    struct Class {
        std::vector<void*> Free;
        std::byte* Next = nullptr;
        std::byte* End = nullptr;
    };
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / Step; }
    void Refill(Class& cls, std::size_t blockSize) {
        const std::size_t count = std::max<std::size_t>(ChunkBytes / blockSize, 8);
        // Held for the life of the thread's pool; blocks handed out may be freed on another
        // thread and reused there, so the chunks are never given back.
        auto* chunk = static_cast<std::byte*>(::operator new(count * blockSize));
        _chunks.push_back(chunk);
        cls.Next = chunk;
        cls.End = chunk + count * blockSize;
    }

    static constexpr std::size_t Classes = MaxPooled / Step;
    std::array<Class, Classes> _classes{};
    std::vector<std::byte*> _chunks;
};

ObjectPool& ThreadPool() {
    // Never destroyed: objects may outlive the thread-exit order of statics.
    thread_local ObjectPool* pool = new ObjectPool();
    return *pool;
}
#endif

void* PoolAllocate(std::size_t size) {
#if PIPPATH_OBJECT_POOL
    if (ObjectPool::Pooled(size)) return ThreadPool().Allocate(size);
#endif
    return ::operator new(size);
}

void PoolFree(void* block, std::size_t size) noexcept {
#if PIPPATH_OBJECT_POOL
    if (ObjectPool::Pooled(size)) {
        ThreadPool().Free(block, size);
        return;
    }
#endif
    ::operator delete(block, size);
}

// The liveness records (with their shared counts) come from the same free lists.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { PoolFree(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const { return true; }
};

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

void* Object::operator new(std::size_t size) { return PoolAllocate(size); }

void Object::operator delete(void* block, std::size_t size) noexcept {
    if (block) PoolFree(block, size);
}

Object::Object(std::string name) : _instanceId(NextInstanceId()), _name(std::move(name)) {}

Object::~Object() { EndLife(); }

const std::shared_ptr<ObjectLife>& Object::Life() const {
    if (!_life) {
        _life = std::allocate_shared<ObjectLife>(PoolAllocator<ObjectLife>{});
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
