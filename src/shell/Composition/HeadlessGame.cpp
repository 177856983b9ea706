/*
 * Runs a whole PipPathGame on a headless platform and drives it frame by frame. The constructor
 * settles the data directory, writes the optional progress record and then builds the game, which
 * takes ownership of the platform while a raw pointer stays here for taps and frame time. Waiting
 * is built on RunUntil, which runs a frame and then asks its condition. Taps are queued on the
 * platform, so frames must run before they show an effect, and stored progress is read back from
 * the file.
 */
#include "shell/Composition/HeadlessGame.h"

#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/ecs/World.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/CanvasSpace.h"
#include "game/ecs/components/track/InPoolComponent.h"
#include "game/ecs/extensions/MonoLinkComponent.h"
#include "game/views/DominoView.h"
#include "shell/Autoplay/InGameMenuControls.h"

namespace Runtime::Composition {

namespace {

constexpr const char* ProgressFileName = "commonPlayerData";

// Two random numbers go into the name so that runs sharing the temporary directory get different
// ones. The trailing slash matters because ProgressFile appends the file name directly.
std::string FreshDirectory() {
    std::random_device seed;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pippath-game-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path);
    return path.string() + "/";
}

// "data" becomes "data/", while "data/" and an empty string come back unchanged.
std::string WithSeparator(std::string directory) {
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

} // namespace

// _owned gets a path when the directory was made here and stays empty for a caller's directory,
// which is therefore kept. It is complete before the body runs, so the directory is also removed
// if building the game throws.
HeadlessGame::HeadlessGame(HeadlessGameDesc desc)
    : _dataDirectory(desc.DataDirectory.empty() ? FreshDirectory() : WithSeparator(desc.DataDirectory)),
      _owned{desc.DataDirectory.empty() ? _dataDirectory : std::string()} {
    std::filesystem::create_directories(_dataDirectory);
    // The temporary stream closes at the end of the statement, so the record is written out before
    // the game is built and can read it.
    if (desc.StoredProgress)
        std::ofstream(ProgressFile(), std::ios::binary | std::ios::trunc) << ToRecordJson(*desc.StoredProgress);
    auto platform = std::make_unique<engine::HeadlessPlatform>(
        engine::HeadlessPlatformDesc{.FrameSeconds = desc.FrameSeconds, .DrawableSize = desc.DrawableSize});
    _platform = platform.get();
    _game = std::make_unique<PipPathGame>(std::move(platform), PipPathGameDesc{.DataDirectory = _dataDirectory,
                                                                               .Seed = desc.Seed,
                                                                               .AssetsDirectory = desc.AssetsDirectory,
                                                                               .RefuseUnwinnableLevels = !desc.AllowUnwinnableLevels});
}

// Members go in reverse order of declaration: the game ends first, then _owned removes the
// directory it was using.
HeadlessGame::~HeadlessGame() = default;

HeadlessGame::OwnedDirectory::~OwnedDirectory() {
    if (Path.empty()) return;
    std::error_code ignored;
    // The error code overload keeps a file system failure from throwing out of a destructor.
    std::filesystem::remove_all(Path, ignored);
}

void HeadlessGame::Frames(int count) {
    for (int i = 0; i < count; ++i) App().RunFrame();
}

// A limit of zero or less runs no frame and never asks the condition. With a frame delta of 1/60
// and a limit of 0.04, frames start at 0, 0.017 and 0.033 seconds, so three run before it gives
// up.
bool HeadlessGame::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    for (double elapsed = 0.0; elapsed < maxSeconds;) {
        App().RunFrame();
        if (done()) return true;
        elapsed += _platform->FrameDeltaSeconds();
    }
    return false;
}

bool HeadlessGame::RunUntilLevelShown(double maxSeconds) {
    using Pool = engine::ecs::Inc<ECS::Utils::Extensions::MonoLinkComponent<ECS::Game::Views::DominoView>,
                                  ECS::Game::Systems::InPoolComponent>;
    return RunUntil(
        [this] {
            // Fetched anew after each frame, because a scene change can end one world and bring
            // another.
            engine::ecs::World* world = World();
            if (!world || _game->BlackScreenShown()) return false;
            auto& pool = world->GetFilter<Pool>();
            for (uint32_t i = 0; i < pool.Count(); ++i)
                if (pool.Get<ECS::Utils::Extensions::MonoLinkComponent<ECS::Game::Views::DominoView>>(i)
                        .View->GetGameObject()
                        .ActiveInHierarchy())
                    return true;
            return false;
        },
        maxSeconds);
}

void HeadlessGame::Tap(glm::vec2 screen) { _platform->QueueTap(screen); }

bool HeadlessGame::TapMenuControl(Autoplay::EMenuControl control) {
    engine::GameObject* button = Autoplay::FindInGameMenuControl(*_game, control);
    if (!button || !button->ActiveInHierarchy()) return false;
    const std::optional<engine::ui::Placement> placement = engine::ui::Locate(*button);
    // A control without a placement has no point to tap.
    if (!placement) return false;
    Tap(placement->PlaneQuad().Bounds().Center());
    return true;
}

std::string HeadlessGame::ProgressFile() const { return _dataDirectory + ProgressFileName; }

std::optional<Services::CommonPlayerData::Data::CommonGameData> HeadlessGame::StoredProgress() const {
    std::ifstream in(ProgressFile(), std::ios::binary);
    if (!in) return std::nullopt;
    Services::CommonPlayerData::Data::CommonGameData record;
    if (!FromRecordJson(std::string(std::istreambuf_iterator<char>(in), {}), record)) return std::nullopt;
    return record;
}

} // namespace Runtime::Composition
