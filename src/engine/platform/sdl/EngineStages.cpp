/*
 * Hooks the renderer and the audio device into the application's frame stages. The handlers hold
 * references, so the application, the renderer and the device must outlive the last frame that
 * runs them.
 */
#include "engine/platform/sdl/EngineStages.h"

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"

namespace engine {

int AttachRenderer(Application& application, Renderer& renderer) {
    return application.AddFrameHandler(EFrameStage::Render,
                                       [&] { renderer.RenderFrame(application.Platform().DrawableSize()); });
}

int AttachAudio(Application& application, AudioDevice& audio) {
    return application.AddFrameHandler(EFrameStage::EndOfFrame,
                                       [&] { audio.Update(application.GetTime().UnscaledDeltaTime()); });
}

} // namespace engine
