/*
 * Drives the frame loop: Run repeats RunFrame, which walks the stages in order and hands each
 * non-empty one to RunStage. The engine's own services hang on the same handler lists as those of
 * outside callers, put there by the constructor. While _runningStage is not negative, additions
 * wait in _added and removals only set a flag; RunStage settles both once its handlers have
 * returned.
 */
#include "engine/platform/Application.h"

#include <random>
#include <stdexcept>

namespace engine {
namespace {

uint32_t EntropySeed() {
    std::random_device device;
    return device();
}

} // namespace

// Members initialise in the order the header declares them: _desc comes first because _random and
// _scenes read it, and _scenes precedes _scheduler, which takes its clock.
Application::Application(std::unique_ptr<IPlatform> platform, ApplicationDesc desc)
    : _desc(std::move(desc)),
      _platform(std::move(platform)),
      _random(_desc.Seed ? *_desc.Seed : EntropySeed()),
      _scenes(std::make_unique<SceneManager>(_desc.Scenes)),
      _scheduler(std::make_unique<rx::Scheduler>(_scenes->GetTime())),
      _tweens(std::make_unique<tween::TweenManager>()) {
    if (!_platform) throw std::invalid_argument("Application: no platform");
    AddFrameHandler(EFrameStage::PlatformEvents, [this] { PollPlatform(); });
    AddFrameHandler(EFrameStage::Behaviours, [this] { _scenes->StartAndUpdateBehaviours(); });
    AddFrameHandler(EFrameStage::Scheduler, [this] { _scheduler->Tick(); });
    AddFrameHandler(EFrameStage::Tweens, [this] { _tweens->Update(GetTime().DeltaTime(), GetTime().UnscaledDeltaTime()); });
    AddFrameHandler(EFrameStage::AsyncOperations, [this] { _scenes->AdvanceAsyncOperations(); });
    AddFrameHandler(EFrameStage::EndOfFrame, [this] { _scenes->EndOfFrame(); });
}

Application::~Application() {
    // Objects first: their OnDestroy may cancel timers and kill tweens.
    _scenes.reset();
    _tweens.reset();
    _scheduler.reset();
}

int Application::AddFrameHandler(EFrameStage stage, std::function<void()> handler) {
    const int index = static_cast<int>(stage);
    if (index < 0 || index >= static_cast<int>(EFrameStage::Count))
        throw std::out_of_range("AddFrameHandler: stage out of range");
    if (!handler) throw std::invalid_argument("AddFrameHandler: empty handler");
    const int id = _nextHandlerId++;
    // The id is given out even while the handler waits in _added, so RemoveFrameHandler can
    // withdraw it before it has joined its stage.
    if (_runningStage >= 0)
        _added.emplace_back(index, Handler{id, std::move(handler)});
    else
        _stages[index].push_back({id, std::move(handler)});
    return id;
}

void Application::RemoveFrameHandler(int id) {
    for (int s = 0; s < static_cast<int>(EFrameStage::Count); ++s) {
        auto& handlers = _stages[s];
        for (size_t i = 0; i < handlers.size(); ++i) {
            if (handlers[i].Id != id) continue;
            if (_runningStage >= 0) {
                // Erasing now would shift the elements RunStage is looping over and could destroy
                // the callback that is executing.
                handlers[i].Removed = true; // erased after the stage
                _removedDuringStage = true;
            } else {
                handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }
    std::erase_if(_added, [id](const auto& entry) { return entry.second.Id == id; });
}

void Application::PollPlatform() {
    // The clock moves first so that later stages read this frame's delta. BeginFrame must come
    // before PollEvents, which applies the new frame's events to the input.
    GetTime().Advance(_platform->FrameDeltaSeconds());
    _input.BeginFrame();
    if (!_platform->PollEvents(_input)) _quit = true;
    _input.SetViewportSize(_platform->DrawableSize());
    _input.SetSafeArea(_platform->SafeArea());
}

void Application::RunStage(EFrameStage stage) {
    auto& handlers = _stages[static_cast<int>(stage)];
    _runningStage = static_cast<int>(stage);
    // Handlers added meanwhile wait in _added, so this vector stays put while its handlers run.
    for (auto& handler : handlers)
        if (!handler.Removed) handler.Callback();
    _runningStage = -1;
    if (_removedDuringStage) {
        for (auto& other : _stages) std::erase_if(other, [](const Handler& h) { return h.Removed; });
        _removedDuringStage = false;
    }
    if (!_added.empty()) {
        // A handler added for a later stage still runs in this frame: one added during Behaviours
        // for Tweens is in place before RunFrame gets there.
        for (auto& [index, handler] : _added) _stages[index].push_back(std::move(handler));
        _added.clear();
    }
}

void Application::RunFrame() {
    // Read once, before events are polled, so that skipping Render and waiting instead of
    // presenting agree even if the state changes during the frame.
    const bool suspended = _platform->IsSuspended();
    for (int s = 0; s < static_cast<int>(EFrameStage::Count); ++s) {
        const auto stage = static_cast<EFrameStage>(s);
        if (stage == EFrameStage::Render && suspended) continue;
        if (!_stages[s].empty()) RunStage(stage);
    }
    if (suspended)
        _platform->WaitWhileSuspended();
    else
        _platform->Present();
}

long long Application::Run(long long maxFrames) {
    long long frames = 0;
    // Quit is tested between frames, so the frame that requests it is finished and counted; Run(0)
    // runs none.
    while (!QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
    }
    return frames;
}

void Application::Quit() {
    _quit = true;
    _platform->RequestQuit();
}

bool Application::QuitRequested() const { return _quit || _platform->QuitRequested(); }

} // namespace engine
