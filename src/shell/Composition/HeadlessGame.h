#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "services/CommonPlayerData/CommonGameData.h"
#include "shell/Autoplay/ScreenAutoplay.h"
#include "shell/Composition/PipPathGame.h"

namespace engine {
class Camera;
class HeadlessPlatform;
} // namespace engine
namespace engine::ecs {
class World;
}

namespace Runtime::Composition {

struct HeadlessGameDesc {
    // Where the progress and preference files live (made when missing); empty: a fresh
    // directory of the game's own, removed with it (the player's files are never touched).
    std::string DataDirectory;
    // Written as the stored progress record before the program starts. A record of another
    // format than the current one is replaced at start-up, as in every run.
    std::optional<Services::CommonPlayerData::Data::CommonGameData> StoredProgress;
    std::filesystem::path AssetsDirectory = PIPPATH_ASSETS_DIR;
    std::optional<uint32_t> Seed = 7u;
    glm::ivec2 DrawableSize{720, 1280};
    double FrameSeconds = 1.0 / 60.0;
    // Lets levels that cannot be won load (rule tests that walk into a gap or never tap).
    bool AllowUnwinnableLevels = false;
};

// The whole program as players run it (PipPathGame: project context, splash, loading, the game
// scene with its screens) on the headless platform, for tests, benchmarks and tools. It starts
// at construction (a configuration that does not load throws, as for the launcher); nothing
// moves until frames are run. Input goes in the way a player's does:
// taps at screen points, queued for the next frame. Main thread only.
class HeadlessGame {
public:
    explicit HeadlessGame(HeadlessGameDesc desc = {});
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    PipPathGame& Game() const { return *_game; }
    engine::Application& App() { return _game->App(); }
    engine::HeadlessPlatform& Platform() { return *_platform; }
    // With the trailing separator, as the program uses it.
    const std::string& DataDirectory() const { return _dataDirectory; }

    void Frames(int count);
    // Runs frames until `done` holds (asked after each frame); false when `maxSeconds` of game
    // time pass first.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);
    // Runs until a level is on screen and waits for its first tap: the game scene runs, the black
    // screen is gone and a pool tile shows. False after `maxSeconds`.
    bool RunUntilLevelShown(double maxSeconds = 10.0);

    // The running game scene's world, or null (between scenes, before the first).
    engine::ecs::World* World() const { return _game->GameWorld(); }
    // The game scene's camera (tile picking), or null.
    engine::Camera* Camera() const { return _game->GameCamera(); }

    // A tap of the primary pointer at a screen point (pixels, origin bottom-left): down in the
    // next frame, up in the one after.
    void Tap(glm::vec2 screen);
    // A tap on the in-game menu's retry or next-level control where it shows; false (and no
    // tap) when the control is not shown.
    bool TapMenuControl(Autoplay::EMenuControl control);

    // The stored progress record as read from its file now; nothing when there is none or it
    // does not read.
    std::optional<Services::CommonPlayerData::Data::CommonGameData> StoredProgress() const;
    std::string ProgressFile() const;

private:
    // Removes a directory of the game's own when the game has gone (or failed to start).
    struct OwnedDirectory {
        std::string Path;
        ~OwnedDirectory();
    };

    std::string _dataDirectory;
    OwnedDirectory _owned;
    engine::HeadlessPlatform* _platform = nullptr;
    std::unique_ptr<PipPathGame> _game;
};

} // namespace Runtime::Composition
