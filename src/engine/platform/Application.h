#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/EFrameStage.h"
#include "engine/platform/IPlatform.h"
#include "engine/rx/Scheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {

struct ApplicationDesc {
    // Seed of the engine's Random; none: seeded from the system's entropy.
    std::optional<uint32_t> Seed;
    // The persistent data directory handed to the storage services; empty: the platform's default.
    std::string DataDirectory;
    SceneManagerDesc Scenes;
};

// The application loop and the engine services it owns: the platform, the scene manager (and
// with it the clock), the frame's input, the random generator, the reactive scheduler and the
// tween manager. Services are handed to their users by reference; they live as long as the
// application. Main thread only.
//
// Each frame runs the stages of EFrameStage in order; each stage calls its handlers in
// registration order. The application registers its own first: PlatformEvents (clock, input,
// events), Behaviours, Scheduler, Tweens, AsyncOperations and EndOfFrame. After Render the
// platform presents the frame (or, while it is suspended, Render is skipped and the platform
// waits). A handler added while a stage runs joins when that stage ends (so one added to the
// running stage first runs next frame); a removed handler does not run again, not even later in
// the running stage.
class Application {
public:
    explicit Application(std::unique_ptr<IPlatform> platform, ApplicationDesc desc = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Answers an id for RemoveFrameHandler (never 0). Throws std::out_of_range for a bad stage
    // and std::invalid_argument for an empty handler.
    int AddFrameHandler(EFrameStage stage, std::function<void()> handler);
    // Unknown ids are ignored.
    void RemoveFrameHandler(int id);

    void RunFrame();
    // Runs frames until quit is requested, or at most `maxFrames` of them when not negative.
    // Answers the number of frames run.
    long long Run(long long maxFrames = -1);
    // Ends Run after the current frame.
    void Quit();
    bool QuitRequested() const;

    IPlatform& Platform() { return *_platform; }
    SceneManager& Scenes() { return *_scenes; }
    Time& GetTime() { return _scenes->GetTime(); }
    Input& GetInput() { return _input; }
    Random& GetRandom() { return _random; }
    rx::Scheduler& GetScheduler() { return *_scheduler; }
    tween::TweenManager& Tweens() { return *_tweens; }
    const std::string& DataDirectory() const { return _desc.DataDirectory; }

private:
    struct Handler {
        int Id;
        std::function<void()> Callback;
        bool Removed = false;
    };
    void RunStage(EFrameStage stage);
    void PollPlatform();

    ApplicationDesc _desc;
    std::unique_ptr<IPlatform> _platform;
    Input _input;
    Random _random;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<rx::Scheduler> _scheduler;
    std::unique_ptr<tween::TweenManager> _tweens;
    std::vector<Handler> _stages[static_cast<int>(EFrameStage::Count)];
    int _nextHandlerId = 1;
    std::vector<std::pair<int, Handler>> _added; // during a stage
    int _runningStage = -1;
    bool _removedDuringStage = false;
    bool _quit = false;
};

} // namespace engine
