/*
 * Keeps the scenes, a queue of delayed operations, the destruction list and the behaviour
 * registry, and moves them forward frame by frame. Accepted load and unload requests are queued;
 * AdvanceAsyncOperations counts their frames and then builds or removes scenes, while
 * ScheduleDestroy leaves its work to EndOfFrame. Queued unloads and the active scene are held by
 * handle, so a scene that has gone is simply not found. Hooks and callbacks can call back into the
 * manager, which is why several steps detach a list before they walk it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Handles start at 1, which leaves 0 free to mean that no scene is active. The counter is static,
// so two managers do not hand out the same handle.
int NextSceneHandle() {
    static int next = 0;
    return ++next;
}

} // namespace

SceneManager::SceneManager(SceneManagerDesc desc)
    : _desc(desc), _self(std::make_shared<SceneManager*>(this)) {
    _desc.LoadFrames = std::max(1, _desc.LoadFrames);
    _desc.UnloadFrames = std::max(1, _desc.UnloadFrames);
}

SceneManager::~SceneManager() {
    // Scenes first (their hooks may still use the manager), then the rest of the members.
    for (auto& scene : _scenes) scene->DestroyAllRoots();
    if (_keptScene) _keptScene->DestroyAllRoots();
    // Members are destroyed in reverse order of declaration, so without these explicit resets the
    // behaviour lists would be gone before the scenes are freed.
    _scenes.clear();
    _keptScene.reset();
}

void SceneManager::RegisterScene(std::string name, std::function<void(Scene&)> builder) {
    if (name.empty()) throw std::invalid_argument("RegisterScene: empty scene name");
    if (!builder) throw std::invalid_argument("RegisterScene: empty scene builder");
    // A queued load looks its builder up when it completes, so a replacement also applies to loads
    // already requested.
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsSceneRegistered(const std::string& name) const { return _builders.contains(name); }

Scene& SceneManager::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(Scene::Key{}, *this, std::move(name), NextSceneHandle()));
    Scene& scene = *_scenes.back();
    scene._loaded = true;
    if (!GetActiveScene()) _activeHandle = scene.Handle();
    return scene;
}

AsyncOperationPtr SceneManager::NewOperation() {
    auto op = std::make_shared<AsyncOperation>();
    op->_manager = _self;
    return op;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, ELoadSceneMode mode) {
    auto op = NewOperation();
    if (!IsSceneRegistered(name)) {
        Log::Error("LoadSceneAsync: scene '" + name + "' is not registered");
        op->Fail("scene '" + name + "' is not registered");
        return op;
    }
    _operations.push_back({PendingOperation::EKind::Load, op, name, mode, 0, 0, _desc.LoadFrames});
    return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene& scene) {
    auto op = NewOperation();
    if (&scene == _keptScene.get()) {
        Log::Error("UnloadSceneAsync: the kept scene cannot be unloaded");
        op->Fail("the kept scene cannot be unloaded");
        return op;
    }
    if (!scene.IsLoaded()) {
        Log::Error("UnloadSceneAsync: scene '" + scene.Name() + "' is not loaded");
        op->Fail("scene '" + scene.Name() + "' is not loaded");
        return op;
    }
    // Cleared at the request, not at completion: the scene drops out of name lookups and counts at
    // once and a second unload request is refused, while its objects stay until the scene is
    // removed.
    scene._loaded = false;
    // The handle is queued instead of a pointer because a Single load can free the scene before
    // this operation completes.
    _operations.push_back({PendingOperation::EKind::Unload, op, scene.Name(), ELoadSceneMode::Additive,
                           scene.Handle(), 0, _desc.UnloadFrames});
    return op;
}

AsyncOperationPtr SceneManager::UnloadUnusedAssetsAsync() {
    auto op = NewOperation();
    _operations.push_back({PendingOperation::EKind::UnloadAssets, op, "", ELoadSceneMode::Additive, 0, 0, 1});
    return op;
}

int SceneManager::AddUnusedAssetsHandler(std::function<void()> handler) {
    const int id = _nextAssetHandlerId++;
    _assetHandlers.emplace_back(id, std::move(handler));
    return id;
}

void SceneManager::RemoveUnusedAssetsHandler(int id) {
    std::erase_if(_assetHandlers, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::AdvanceAsyncOperations() {
    // Operations requested by completion callbacks start counting next frame.
    const size_t count = _operations.size();
    std::vector<size_t> finished;
    for (size_t i = 0; i < count; ++i) {
        PendingOperation& pending = _operations[i];
        // With Steps at 3, the first two advances report 1/3 and 2/3 and the third completes the
        // operation.
        if (++pending.Step < pending.Steps) {
            pending.Operation->_progress = static_cast<float>(pending.Step) / static_cast<float>(pending.Steps);
            continue;
        }
        finished.push_back(i);
    }
    // Complete in request order; take them out first so callbacks can request more.
    std::vector<PendingOperation> done;
    for (size_t i : finished) done.push_back(std::move(_operations[i]));
    // Erasing from the back keeps the remaining indices valid: for 0 and 2, removing 2 first
    // leaves 0 where it was.
    for (auto it = finished.rbegin(); it != finished.rend(); ++it)
        _operations.erase(_operations.begin() + static_cast<std::ptrdiff_t>(*it));
    for (auto& pending : done) {
        switch (pending.Kind) {
        case PendingOperation::EKind::Load: CompleteLoad(pending); break;
        case PendingOperation::EKind::Unload: CompleteUnload(pending); break;
        case PendingOperation::EKind::UnloadAssets: {
            // A copy, so a handler can add or remove handlers without disturbing this loop; one
            // removed meanwhile still runs this time.
            auto handlers = _assetHandlers;
            for (auto& [id, handler] : handlers) handler();
            pending.Operation->Finish();
            break;
        }
        }
    }
}

void SceneManager::CompleteLoad(PendingOperation& pending) {
    auto builder = _builders.find(pending.SceneName);
    if (builder == _builders.end()) {
        Log::Error("LoadSceneAsync: scene '" + pending.SceneName + "' is not registered");
        pending.Operation->Fail("scene '" + pending.SceneName + "' is not registered");
        return;
    }
    if (pending.Mode == ELoadSceneMode::Single) {
        // The old scenes are out of the list and none of them is active while their hooks run. A
        // scene created by such a hook goes into the fresh list and survives; the old ones are
        // freed at the end of this block.
        auto old = std::move(_scenes);
        _scenes.clear();
        _activeHandle = 0;
        for (auto& scene : old) {
            scene->_loaded = false;
            scene->DestroyAllRoots();
        }
    }
    _scenes.push_back(std::make_unique<Scene>(Scene::Key{}, *this, pending.SceneName, NextSceneHandle()));
    Scene& scene = *_scenes.back();
    const int handle = scene.Handle();
    scene._loaded = true;
    if (pending.Mode == ELoadSceneMode::Single || !GetActiveScene()) _activeHandle = handle;
    Scene* outer = std::exchange(_buildingScene, &scene);
    try {
        auto build = builder->second; // the builder may register scenes
        build(scene);
    } catch (const std::exception& e) {
        _buildingScene = outer;
        Log::Error("LoadSceneAsync: building scene '" + pending.SceneName + "' failed: " + e.what());
        // Looked up again by handle in case the scene was removed during the build. RemoveScene
        // destroys whatever was built so far; scenes replaced by a Single load do not come back.
        if (Scene* built = GetSceneByHandle(handle)) {
            built->_loaded = false;
            RemoveScene(handle);
        }
        pending.Operation->Fail(std::string("building the scene failed: ") + e.what());
        return;
    }
    _buildingScene = outer;
    pending.Operation->_sceneHandle = handle;
    pending.Operation->Finish();
}

void SceneManager::CompleteUnload(PendingOperation& pending) {
    // The scene may already be gone (a Single load replaced it): the unload is then done anyway.
    RemoveScene(pending.SceneHandle);
    pending.Operation->Finish();
}

// Takes the scene out of the list and settles the active scene before destroying the roots, so
// hooks see the state after the removal. An unknown handle does nothing.
void SceneManager::RemoveScene(int handle) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s->Handle() == handle; });
    if (it == _scenes.end()) return;
    std::unique_ptr<Scene> scene = std::move(*it);
    _scenes.erase(it);
    scene->_loaded = false;
    if (_activeHandle == handle) {
        _activeHandle = 0;
        for (auto& other : _scenes)
            if (other->IsLoaded()) {
                _activeHandle = other->Handle();
                break;
            }
    }
    scene->DestroyAllRoots();
}

Scene* SceneManager::GetActiveScene() const { return _activeHandle ? GetSceneByHandle(_activeHandle) : nullptr; }

bool SceneManager::SetActiveScene(Scene& scene) {
    // Handles are unique across managers, so the last test also turns away a scene that belongs to
    // another one.
    if (!scene.IsLoaded() || &scene == _keptScene.get() || !GetSceneByHandle(scene.Handle())) return false;
    _activeHandle = scene.Handle();
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : _scenes)
        if (scene->IsLoaded() && scene->Name() == name) return scene.get();
    return nullptr;
}

// Unlike the lookup by name, this also finds a scene whose unload has begun. The kept scene lives
// outside _scenes and is not found.
Scene* SceneManager::GetSceneByHandle(int handle) const {
    for (const auto& scene : _scenes)
        if (scene->Handle() == handle) return scene.get();
    return nullptr;
}

int SceneManager::SceneCount() const {
    return static_cast<int>(std::count_if(_scenes.begin(), _scenes.end(), [](const auto& s) { return s->IsLoaded(); }));
}

Scene& SceneManager::GetSceneAt(int index) const {
    int i = 0;
    // `i` counts loaded scenes only, because && skips the increment for the others: with the
    // second of three unloading, index 1 is the third. A negative index matches nothing and ends
    // in the throw.
    for (const auto& scene : _scenes)
        if (scene->IsLoaded() && i++ == index) return *scene;
    throw std::out_of_range("SceneManager::GetSceneAt: index out of range");
}

Scene& SceneManager::KeptScene() {
    if (!_keptScene) {
        _keptScene = std::make_unique<Scene>(Scene::Key{}, *this, "DontDestroyOnLoad", NextSceneHandle());
        _keptScene->_loaded = true;
    }
    return *_keptScene;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.Parent()) {
        Log::Error("DontDestroyOnLoad: '" + object.Name() + "' is not a root object");
        return;
    }
    Scene& kept = KeptScene();
    Scene& from = *object.GetScene();
    if (&from == &kept) return;
    auto it = std::find_if(from._roots.begin(), from._roots.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == from._roots.end()) return;
    // Only ownership moves and the object keeps its address, so pointers and Refs to it stay
    // valid.
    kept._roots.push_back(std::move(*it));
    from._roots.erase(it);
    object.SetSceneRecursive(&kept);
}

GameObject& SceneManager::CreateObject(Transform* parent, std::string name, bool ui) {
    if (parent) {
        GameObject& owner = parent->GetGameObject();
        return ui ? owner.CreateUiChild(std::move(name)) : owner.CreateChild(std::move(name));
    }
    // The scene under construction comes first: an Additive load can leave another scene active,
    // yet the parentless objects of its builder belong in the new one.
    Scene* scene = _buildingScene ? _buildingScene : GetActiveScene();
    if (!scene) throw std::logic_error("CreateObject: no parent and no active scene");
    return ui ? scene->CreateUiObject(std::move(name)) : scene->CreateGameObject(std::move(name));
}

std::vector<Scene*> SceneManager::SearchOrder() const {
    std::vector<Scene*> order;
    for (const auto& scene : _scenes) order.push_back(scene.get());
    if (_keptScene) order.push_back(_keptScene.get());
    return order;
}

// Held as a Ref, so an object freed before the end of the frame, or scheduled twice, reads null by
// then and is skipped.
void SceneManager::ScheduleDestroy(Object& object) { _pendingDestroy.emplace_back(&object); }

void SceneManager::DestroyNow(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        // Stops a repeated request for an object already being destroyed, such as one made by its
        // own hook.
        if (go->_destroying) return;
        go->RunDestroySequence();
        // A child of an object being destroyed is freed with it.
        GameObject* parent = go->_parent;
        if (parent && parent->_destroying) return;
        auto& list = parent ? parent->_children : go->_scene->_roots;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == go; });
        if (it != list.end()) {
            // Taken off the list before it is freed at the end of this block, so its destructor
            // runs against a list that no longer holds it.
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
        }
        return;
    }
    if (auto* component = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(component)) {
            Log::Error("DestroyImmediate: a Transform cannot be destroyed; destroy its GameObject instead");
            return;
        }
        component->GetGameObject().DestroyComponentNow(*component);
    }
}

// What is still pending after 16 rounds stays in the list for the next frame, so hooks that keep
// scheduling objects cannot hang this one.
void SceneManager::EndOfFrame() {
    // OnDestroy may destroy more objects: those go in the same frame, within reason.
    for (int round = 0; round < 16 && !_pendingDestroy.empty(); ++round) {
        auto batch = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        for (auto& ref : batch)
            if (Object* object = ref.Get()) DestroyNow(*object);
    }
    CompactBehaviours();
}

void SceneManager::RegisterBehaviour(Behaviour& behaviour) {
    behaviour._registryIndex = static_cast<int>(_behaviours.size());
    _behaviours.push_back(&behaviour);
    _behaviourLive.push_back(behaviour._live ? 1 : 0);
}

void SceneManager::UnregisterBehaviour(Behaviour& behaviour) {
    const int index = behaviour._registryIndex;
    if (index >= 0 && index < static_cast<int>(_behaviours.size()) && _behaviours[index] == &behaviour) {
        // A hole instead of an erase: the other behaviours keep their indices and a frame loop in
        // progress keeps its place. CompactBehaviours closes it later.
        _behaviours[index] = nullptr;
        _behaviourLive[index] = 0;
        _behaviourHoles = true;
    }
    behaviour._registryIndex = -1;
}

void SceneManager::NoteBehaviourLive(const Behaviour& behaviour, bool live) {
    const int index = behaviour._registryIndex;
    if (index >= 0 && index < static_cast<int>(_behaviours.size()) && _behaviours[index] == &behaviour)
        _behaviourLive[index] = live ? 1 : 0;
}

void SceneManager::CompactBehaviours() {
    // Closing holes shifts entries, so it waits until no frame loop is running.
    if (!_behaviourHoles || _behaviourIteration > 0) return;
    std::erase(_behaviours, nullptr);
    _behaviourLive.resize(_behaviours.size());
    // For A, hole, C, the erase moves C from index 2 to 1, so its stored index and live byte are
    // rewritten. The relative order, and with it the update order, is unchanged.
    for (size_t i = 0; i < _behaviours.size(); ++i) {
        _behaviours[i]->_registryIndex = static_cast<int>(i);
        _behaviourLive[i] = _behaviours[i]->_live ? 1 : 0;
    }
    _behaviourHoles = false;
}

// Two passes, so the behaviours due to start do so before the first Update. `count` is fixed up
// front and entries are reached by index because a hook may append behaviours and reallocate the
// vectors.
void SceneManager::StartAndUpdateBehaviours() {
    ++_behaviourIteration;
    const size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        if (!_behaviourLive[i]) continue;
        Behaviour* b = _behaviours[i];
        if (b && b->_live && !b->_started) {
            b->_started = true;
            b->Start();
        }
    }
    for (size_t i = 0; i < count; ++i) {
        if (!_behaviourLive[i]) continue;
        Behaviour* b = _behaviours[i];
        // A behaviour that goes live after the first pass went by it is not started yet, so its
        // Update waits until a later step has called Start.
        if (b && b->_live && b->_started) b->Update();
    }
    --_behaviourIteration;
    CompactBehaviours();
}

} // namespace engine
