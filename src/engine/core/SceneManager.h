#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

enum class ELoadSceneMode { Single, Additive };

struct SceneManagerDesc {
    // Frames (AsyncOperations stages) a load takes; the builder runs in the last one.
    int LoadFrames = 3;
    // Frames an unload takes; the objects are destroyed in the last one.
    int UnloadFrames = 2;
};

// The scenes of the application, the behaviours' frame steps and the clock. One per
// application, main thread only.
//
// Loads and unloads are asynchronous: an operation requested before the AsyncOperations stage
// of a frame advances in that frame; one requested during it waits for the next. A Single load
// unloads every other scene (not the kept scene) when it completes, then builds the new one and
// makes it active. An Additive load keeps the others and becomes active only if none is.
// Unknown names and scenes already unloading fail their operation and log an error.
class SceneManager {
public:
    explicit SceneManager(SceneManagerDesc desc = {});
    // Destroys every scene at once (OnDestroy runs).
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registers or replaces the builder of a scene. Throws std::invalid_argument for an empty
    // name or builder.
    void RegisterScene(std::string name, std::function<void(Scene&)> builder);
    bool IsSceneRegistered(const std::string& name) const;

    // An empty loaded scene, at once; becomes active if no scene is.
    Scene& CreateScene(std::string name);
    AsyncOperationPtr LoadSceneAsync(const std::string& name, ELoadSceneMode mode = ELoadSceneMode::Single);
    AsyncOperationPtr UnloadSceneAsync(Scene& scene);
    // Runs the unused-assets handlers (registered by the asset-owning modules) when it completes,
    // one frame later.
    AsyncOperationPtr UnloadUnusedAssetsAsync();
    int AddUnusedAssetsHandler(std::function<void()> handler);
    void RemoveUnusedAssetsHandler(int id);

    // Null when no scene is loaded. When the active scene unloads the first remaining loaded
    // scene becomes active.
    Scene* GetActiveScene() const;
    // False (nothing changes) for a scene that is not loaded.
    bool SetActiveScene(Scene& scene);
    // The first loaded scene of that name, or null.
    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetSceneByHandle(int handle) const;
    // Loaded scenes, in load order; the kept scene is not counted.
    int SceneCount() const;
    Scene& GetSceneAt(int index) const;
    // Moves a root object to the kept scene, which no load or unload touches. Objects with a
    // parent are refused with an error log.
    void DontDestroyOnLoad(GameObject& object);
    Scene& KeptScene();

    // A new object as a child of `parent`, or as a root of the active scene when null. Throws
    // std::logic_error when there is no parent and no active scene. For object templates.
    GameObject& CreateObject(Transform* parent, std::string name = "GameObject", bool ui = false);

    // Loaded scenes then the kept scene, roots in order, depth first.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* scene : SearchOrder())
            for (const auto& root : scene->_roots)
                if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> all;
        for (Scene* scene : SearchOrder())
            for (const auto& root : scene->_roots) {
                auto part = root->GetComponentsInChildren<T>(includeInactive);
                all.insert(all.end(), part.begin(), part.end());
            }
        return all;
    }

    // Destruction requests (see Object.h).
    void ScheduleDestroy(Object& object);
    void DestroyNow(Object& object);

    // Frame steps, called by the application loop.
    // Start of behaviours not yet started, then Update of every active and enabled behaviour, in
    // the order they were added. Behaviours added during the step wait for the next frame.
    void StartAndUpdateBehaviours();
    void AdvanceAsyncOperations();
    // Removes the objects destroyed during the frame (and those their OnDestroy destroys).
    void EndOfFrame();

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }

private:
    friend class GameObject;
    friend class Behaviour;
    struct PendingOperation {
        enum class EKind { Load, Unload, UnloadAssets } Kind;
        AsyncOperationPtr Operation;
        std::string SceneName;
        ELoadSceneMode Mode = ELoadSceneMode::Single;
        int SceneHandle = 0;
        int Step = 0;
        int Steps = 1;
    };

    std::vector<Scene*> SearchOrder() const;
    void RegisterBehaviour(Behaviour& behaviour);
    void UnregisterBehaviour(Behaviour& behaviour);
    void CompactBehaviours();
    // Called by a behaviour whose OnEnable / OnDisable state changed.
    void NoteBehaviourLive(const Behaviour& behaviour, bool live);
    bool Advance(PendingOperation& pending);
    void CompleteLoad(PendingOperation& pending);
    void CompleteUnload(PendingOperation& pending);
    void RemoveScene(int handle);
    AsyncOperationPtr NewOperation();

    SceneManagerDesc _desc;
    std::shared_ptr<SceneManager*> _self;
    Scene* _buildingScene = nullptr;
    Time _time;
    std::map<std::string, std::function<void(Scene&)>> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _keptScene;
    int _activeHandle = 0;
    std::vector<PendingOperation> _operations;
    bool _advancingOperations = false;
    std::vector<Ref<Object>> _pendingDestroy;
    std::vector<Behaviour*> _behaviours;
    // Parallel to _behaviours: 1 while the behaviour is live. The frame loops read this packed
    // array, so the thousands of behaviours of deactivated objects cost a byte each, not a
    // pointer chase into cold memory.
    std::vector<uint8_t> _behaviourLive;
    int _behaviourIteration = 0;
    bool _behaviourHoles = false;
    std::vector<std::pair<int, std::function<void()>>> _assetHandlers;
    int _nextAssetHandlerId = 1;
};

} // namespace engine
