#pragma once

namespace engine {

class Application;
class AudioDevice;
class Renderer;

// Puts the renderer in the application's Render stage, drawing at the platform's drawable size
// (skipped by the loop while the platform is suspended). Answers the handler id.
int AttachRenderer(Application& application, Renderer& renderer);
// Advances the audio device once per frame (end of frame), with the unscaled frame time.
int AttachAudio(Application& application, AudioDevice& audio);

} // namespace engine
