#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class SceneManager;

// A scene load or unload (or an unload of unused assets) completing over a few frames in the
// AsyncOperations stage. Shared by the manager and the callers; it outlives its completion.
class AsyncOperation {
public:
    // 0 when requested, rising each frame, 1 when done (also when failed).
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    // Done without effect: an unknown scene, a scene already unloaded. Error() says why.
    bool Failed() const { return _failed; }
    const std::string& Error() const { return _error; }
    // For a finished load: the loaded scene (null otherwise or once it is unloaded again).
    Scene* GetScene() const;

    // Runs at completion (success or failure), in registration order; at once when already done.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    void Finish();
    void Fail(std::string error);

    float _progress = 0.0f;
    bool _done = false;
    bool _failed = false;
    std::string _error;
    int _sceneHandle = 0;
    std::weak_ptr<SceneManager*> _manager;
    std::vector<std::function<void(AsyncOperation&)>> _callbacks;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

} // namespace engine
