#pragma once

namespace engine {

// The stages of one frame, in the order the application loop runs them.
enum class EFrameStage {
    PlatformEvents, // the clock advances, window and input events are applied to Input
    Input,          // readers of the frame's input state
    UiEvents,       // the UI event system
    Behaviours,     // Start, then Update of behaviours
    Tickables,      // the contexts' tickables (the game's ECS loop)
    Scheduler,      // next-frame callbacks, frame and second timers, intervals
    Tweens,         // tweens advance and complete
    AsyncOperations,// scene loads and unloads
    Physics,        // fixed-rate physics steps
    EndOfFrame,     // destroyed objects are removed
    Render,         // drawing (skipped while the platform is suspended)
    Count
};

// The stage's name ("PlatformEvents", ...). Throws std::out_of_range for Count or worse.
const char* ToString(EFrameStage stage);

} // namespace engine
