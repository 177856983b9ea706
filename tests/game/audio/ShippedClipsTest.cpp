#include <SDL.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

#include "AudioFixture.h"
#include "kelvutils/Audio/KelvAudio.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using KelvUtils::KelvAudio::KelvAudio;

struct ShippedClip {
    std::string_view Folder;
    const char* Name;
};
// What the screens and the game flow play by name, and the music bed.
constexpr ShippedClip Shipped[] = {
    {KelvAudio::UiPath, "click"},      {KelvAudio::UiPath, "toggle"},     {KelvAudio::UiPath, "popup"},
    {KelvAudio::FxPath, "tile_place"}, {KelvAudio::FxPath, "tile_wrong"}, {KelvAudio::FxPath, "win"},
    {KelvAudio::FxPath, "lose"},       {KelvAudio::FxPath, "footstep"},   {KelvAudio::FxPath, "footstep2"},
    {KelvAudio::FxPath, "tile_take"},  {KelvAudio::FxPath, "fall"},       {KelvAudio::FxPath, "music_loop"},
};

TEST(ShippedClipsTest, EveryClipIsSmallMono16BitAt22kHzAndNotSilent) {
    for (const ShippedClip& clip : Shipped) {
        const fs::path file = fs::path(audiotest::AssetsRoot()) / clip.Folder / (std::string(clip.Name) + ".wav");
        SCOPED_TRACE(file.string());
        SDL_AudioSpec wavSpec;
        Uint8* samples = nullptr;
        Uint32 bytes = 0;
        ASSERT_NE(SDL_LoadWAV(file.c_str(), &wavSpec, &samples, &bytes), nullptr) << SDL_GetError();
        EXPECT_EQ(wavSpec.freq, 22050);
        EXPECT_EQ(wavSpec.channels, 1);
        EXPECT_EQ(wavSpec.format, AUDIO_S16LSB);
        int peak = 0;
        for (Uint32 i = 0; i + 1 < bytes; i += 2)
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(samples[i] | samples[i + 1] << 8))));
        SDL_FreeWAV(samples);
        EXPECT_GT(peak, 8000) << "audible";
        EXPECT_LT(peak, 32767) << "not clipped";
        EXPECT_LT(fs::file_size(file), std::string_view(clip.Name) == "music_loop" ? 360u * 1024u : 64u * 1024u);
    }
}

TEST(ShippedClipsTest, TheServicePlaysEveryShippedEffectAndInterfaceSound) {
    audiotest::NullAudioWorld w;
    KelvAudio audio(w.Prefs, w.Sources, w.Device);
    for (const ShippedClip& clip : Shipped) {
        if (clip.Folder == KelvAudio::UiPath) audio.PlayUi(clip.Name);
        else audio.PlayFx(clip.Name);
    }
    EXPECT_EQ(w.Sources.Fx.ActiveOneShots(), static_cast<int>(std::size(Shipped)));
}

// The committed clips are what the generator writes now (it is deterministic).
TEST(ShippedClipsTest, TheCommittedClipsMatchTheGeneratorOutput) {
    const std::string tool = std::string(PIPPATH_BINARY_DIR) + "/clip-generator";
    if (!fs::exists(tool)) GTEST_SKIP() << "clip-generator is not built";
    const std::string out = audiotest::AssetsRoot();
    std::string a0 = tool, a1 = "--check", a2 = "--out", a3 = out;
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv, environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "run clip-generator and commit assets/Sound";
}

} // namespace
