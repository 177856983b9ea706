/*
 * Gives objects their ids, their liveness records and their memory. Allocation tries the innermost
 * open arena on the thread and falls back to the heap; both paths write a header just before the
 * returned address, and ArenaFree reads it to choose how to free. A block counts its live
 * allocations and goes back to the heap once it is both closed and empty, whichever happens last.
 */
#include "engine/core/Object.h"

#include <cstdlib>
#include <new>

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
        _life = std::allocate_shared<ObjectLife>(ArenaAllocator<ObjectLife>());
        _life->Alive = true;
    }
    return _life;
}

// Safe to repeat, which matters because the destructor calls it again. Without a record no Ref
// needs telling, so none is made here.
void Object::EndLife() {
    _destroyed = true;
    if (_life) _life->Alive = false;
}

// Every object is preceded by a header naming its arena block (null: a heap allocation of its
// own), so `delete` knows where it came from. 16 bytes keep the object aligned as the heap does.
namespace {
constexpr std::size_t HeaderBytes = 16;
thread_local ObjectArena* CurrentArena = nullptr;
thread_local std::size_t BlocksAlive = 0;
} // namespace

struct ObjectArena::Block {
    std::size_t Live = 0; // objects in the block not yet freed
    bool Open = true;     // still being filled by its arena
};


namespace {
constexpr std::size_t BlockHeaderBytes = 16; // room for the block's counters
// Rounds up to a multiple of 16: 40 becomes 48, and 48 stays 48.
constexpr std::size_t Rounded(std::size_t bytes) { return (bytes + 15) / 16 * 16; }
} // namespace

void ObjectArena::Release(Block* block) noexcept {
    // An open block stays even when empty, since its arena still points to it and may fill it
    // further; CloseBlock frees it then.
    if (--block->Live == 0 && !block->Open) {
        std::free(block);
        --BlocksAlive;
    }
}

// Arenas nest through _outer, so they must be closed in reverse order of opening, as scoped locals
// are.
ObjectArena::ObjectArena(std::size_t blockBytes)
    : _blockBytes(blockBytes < 1024 ? 1024 : blockBytes), _outer(CurrentArena) {
    CurrentArena = this;
}

ObjectArena::~ObjectArena() {
    CloseBlock();
    CurrentArena = _outer;
}

ObjectArena* ObjectArena::Current() { return CurrentArena; }

std::size_t ObjectArena::LiveBlocks() { return BlocksAlive; }

void ObjectArena::CloseBlock() {
    if (!_block) return;
    _block->Open = false;
    if (_block->Live == 0) {
        std::free(_block);
        --BlocksAlive;
    }
    _block = nullptr;
}

// Space is handed out front to back and not reused within a block. For 40 bytes need is 16 + 48 =
// 64, so in a new block the header sits at offset 16, the object at 32 and the next header at 80.
void* ObjectArena::Allocate(std::size_t bytes) {
    static_assert(sizeof(Block) <= BlockHeaderBytes);
    const std::size_t need = HeaderBytes + Rounded(bytes);
    // Checked before the current block is touched, so an oversized request leaves it open for
    // later objects.
    if (need > _blockBytes - BlockHeaderBytes) return nullptr;
    if (!_block || _used + need > _blockBytes) {
        // The old block's unused tail is given up; the block itself lives on while anything in it
        // does.
        CloseBlock();
        void* memory = std::malloc(_blockBytes);
        if (!memory) throw std::bad_alloc();
        _block = new (memory) Block{};
        ++BlocksAlive;
        _used = BlockHeaderBytes;
    }
    char* header = reinterpret_cast<char*>(_block) + _used;
    _used += need;
    ++_block->Live;
    *reinterpret_cast<Block**>(header) = _block;
    return header + HeaderBytes;
}

void* HeapAllocate(std::size_t bytes) {
    char* header = static_cast<char*>(::operator new(HeaderBytes + bytes));
    *reinterpret_cast<ObjectArena::Block**>(header) = nullptr;
    return header + HeaderBytes;
}

void* ArenaAllocate(std::size_t bytes) {
    if (ObjectArena* arena = CurrentArena)
        if (void* memory = arena->Allocate(bytes)) return memory;
    return HeapAllocate(bytes);
}

void ArenaFree(void* memory) noexcept {
    if (!memory) return;
    // Only addresses from ArenaAllocate or HeapAllocate may come here, as the bytes before any
    // other address hold no header.
    char* header = static_cast<char*>(memory) - HeaderBytes;
    if (auto* block = *reinterpret_cast<ObjectArena::Block**>(header)) ObjectArena::Release(block);
    else ::operator delete(header);
}

void* Object::operator new(std::size_t size) { return ArenaAllocate(size); }

void Object::operator delete(void* memory) noexcept { ArenaFree(memory); }

void Destroy(Object& object) { object.Destroy(); }

// The manager is reached through the object's scene, so the object must belong to one.
void DestroyImmediate(Object& object) { ManagerOf(object).DestroyNow(object); }

} // namespace engine
