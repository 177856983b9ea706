#include "WavFixture.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "engine/audio/BackgroundAudioBackend.h"
#include "engine/core/Log.h"

namespace {

using engine::BackgroundAudioBackend;
using engine::NullAudioBackend;

// An opener that waits until the test lets it finish, so the "still opening" state is held.
struct Gate {
    std::mutex Mutex;
    std::condition_variable Changed;
    bool Open = false;
    void Release() {
        {
            std::lock_guard lock(Mutex);
            Open = true;
        }
        Changed.notify_all();
    }
    void Wait() {
        std::unique_lock lock(Mutex);
        Changed.wait(lock, [this] { return Open; });
    }
};

} // namespace

// While the device opens, voices play silently on the frame clock; once it is open a looping
// voice moves onto it with its volume and pause, a one-shot ends silently, and new voices start
// on the device. Ids stay valid across the move.
TEST(BackgroundAudioBackendTest, VoicesStartSilentlyAndLoopsMoveOntoTheDeviceOnceOpen) {
    engine::testing::WavFolder folder;
    folder.Write("loop.wav", 1.0);
    folder.Write("shot.wav", 0.5);
    Gate gate;
    NullAudioBackend* device = nullptr;
    BackgroundAudioBackend backend([&] {
        gate.Wait();
        auto opened = std::make_unique<NullAudioBackend>();
        device = opened.get();
        return opened;
    });
    const auto loopClip = backend.LoadClip(folder.Root() + "/loop.wav", "loop");
    const auto shotClip = backend.LoadClip(folder.Root() + "/shot.wav", "shot");
    EXPECT_FLOAT_EQ(loopClip->Length(), 1.0f);
    EXPECT_EQ(backend.Name(), "opening");

    const engine::VoiceId loop = backend.Play(*loopClip, 0.4f, true);
    const engine::VoiceId shot = backend.Play(*shotClip, 1.0f, false);
    backend.SetPaused(loop, true);
    backend.Update(0.1);
    EXPECT_FALSE(backend.DeviceOpen());
    EXPECT_TRUE(backend.IsPlaying(loop));
    EXPECT_TRUE(backend.IsPlaying(shot));

    gate.Release();
    backend.WaitForDevice();
    ASSERT_TRUE(backend.DeviceOpen());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(backend.Name(), "null");
    EXPECT_EQ(device->PlayCount(), 1); // the loop, not the one-shot
    EXPECT_TRUE(backend.IsPlaying(loop));

    backend.Update(0.5); // the one-shot's 0.5 s run out on the silent clock
    EXPECT_FALSE(backend.IsPlaying(shot));
    EXPECT_TRUE(backend.IsPlaying(loop));
    backend.SetVolume(loop, 0.7f);
    const engine::VoiceId next = backend.Play(*shotClip, 1.0f, false);
    EXPECT_EQ(device->PlayCount(), 2);
    EXPECT_NE(next, loop);
    backend.Stop(loop);
    EXPECT_FALSE(backend.IsPlaying(loop));

    // Closing hands the device to the worker: its voices end at once, later ones are silent.
    backend.BeginClose();
    EXPECT_FALSE(backend.IsPlaying(next));
    EXPECT_FALSE(backend.DeviceOpen());
    const engine::VoiceId late = backend.Play(*shotClip, 1.0f, false);
    EXPECT_TRUE(backend.IsPlaying(late));
}

// A device that does not open leaves the backend silent but working, with one error line, and
// never holds up the caller (the opener's own wait is on the worker).
TEST(BackgroundAudioBackendTest, AFailedOpenPlaysSilentlyAndSaysWhyOnce) {
    engine::testing::WavFolder folder;
    folder.Write("shot.wav", 0.25);
    engine::LogCapture log;
    Gate gate;
    BackgroundAudioBackend backend([&]() -> std::unique_ptr<engine::IAudioBackend> {
        gate.Wait();
        throw std::runtime_error("Cannot open the audio device: none here");
    });
    const auto clip = backend.LoadClip(folder.Root() + "/shot.wav", "shot");
    const engine::VoiceId voice = backend.Play(*clip, 1.0f, false);
    EXPECT_TRUE(backend.IsPlaying(voice));
    gate.Release();
    backend.WaitForDevice();
    backend.Update(0.1);
    EXPECT_FALSE(backend.DeviceOpen());
    EXPECT_TRUE(backend.Settled());
    EXPECT_TRUE(backend.IsPlaying(voice));
    backend.Update(0.2);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_EQ(log.Count("none here"), 1);
    EXPECT_THROW(backend.LoadClip(folder.Root() + "/missing.wav", "missing"), std::runtime_error);
}
