/*
 * Turns a frame stage into its name through a switch, and throws for values that name no stage.
 */
#include "engine/platform/EFrameStage.h"

#include <stdexcept>

namespace engine {

const char* ToString(EFrameStage stage) {
    switch (stage) {
    case EFrameStage::PlatformEvents: return "PlatformEvents";
    case EFrameStage::Input: return "Input";
    case EFrameStage::UiEvents: return "UiEvents";
    case EFrameStage::Behaviours: return "Behaviours";
    case EFrameStage::Tickables: return "Tickables";
    case EFrameStage::Scheduler: return "Scheduler";
    case EFrameStage::Tweens: return "Tweens";
    case EFrameStage::AsyncOperations: return "AsyncOperations";
    case EFrameStage::Physics: return "Physics";
    case EFrameStage::EndOfFrame: return "EndOfFrame";
    case EFrameStage::Render: return "Render";
    // Leaves the switch to share the throw with values outside the enum. Without a default label,
    // compilers can warn when a new stage has no case.
    case EFrameStage::Count: break;
    }
    throw std::out_of_range("EFrameStage: value out of range");
}

} // namespace engine
