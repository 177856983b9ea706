// Pip Path in the browser: the desktop's composition root on the web platform, drawn with
// WebGL2, sounding through Web Audio, its progress and settings in the persistent directory
// kept in IndexedDB. The page option ?bot switches the autoplay player on: ?bot (or on) plays
// on, ?bot=N stops after N completed levels, ?bot=0 (or off) leaves the game to the player.
// ?dpr=full draws the canvas at the device's full pixel ratio (default: at most 2), ?dpr=N at
// most N.
//
// The page can ask what the game shows: Module.ccall('pippath_game_state', 'string') answers a
// JSON object with the frames drawn, the drawable size, the game scene's stage, whether the run
// is paused, its level index and last filled track position, its pool tiles (pips, whether each
// fits the next gap, and centre in the game's screen pixels, from the bottom-left), the safe
// area's insets, the rectangles of the HUD's and menu's images and of the pool, the bot's
// completed levels and the storage's state. Tests read it; the game never does.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/platform/html5/browser/BrowserLog.h"
#include "engine/platform/html5/browser/WebAudioBackend.h"
#include "engine/platform/html5/browser/WebMainLoop.h"
#include "engine/platform/html5/browser/WebPlatform.h"
#include "engine/platform/html5/browser/WebStorage.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/ScreenBounds.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/systems/PlaceDominoSystem.h"
#include "game/systems/PoolTileSelection.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"
#include "game/views/look/Framing.h"
#include "screens/GameHud/GameHoodView.h"
#include "screens/InGameMenu/InGameMenuView.h"
#include "screens/Pause/PauseButtonView.h"
#include "shell/Autoplay/InGameMenuControls.h"
#include "shell/Autoplay/ScreenAutoplay.h"
#include "shell/Composition/PipPathGame.h"

#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace ECS::Game::Systems;
namespace Ext = ECS::Utils::Extensions::EcsExtensions;

// Everything the frames use; the loop destroys it, members in reverse order (the bot before
// the game, the game before the storage it saves into).
struct GameProgram {
    std::unique_ptr<engine::WebStorage> Storage;
    engine::WebPlatform* Platform = nullptr;
    std::unique_ptr<Runtime::Composition::PipPathGame> Game;
    std::unique_ptr<Runtime::Autoplay::ScreenAutoplay> Bot;
};

std::weak_ptr<GameProgram> g_program;

EM_JS(void, pippath_game_fatal, (const char* text), {
    if (Module.onFatalError) Module.onFatalError(UTF8ToString(text));
});

// What the page's options ask for: the bot's levels (--bot: negative plays on; none: no bot,
// also, with a logged error, for a value that is neither) and the canvas's pixel ratio cap
// (--dpr=full: the device's whole ratio; --dpr=N: at most N, from 0.5 to 4; default 2).
struct PageOptions {
    std::optional<int> BotLevels;
    double MaxPixelRatio = engine::WebPlatformDesc{}.MaxPixelRatio;
};

PageOptions ParsePageOptions(int argc, char** argv) {
    PageOptions options;
    std::optional<int>& levels = options.BotLevels;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--dpr=full") {
            options.MaxPixelRatio = 0.0;
        } else if (arg.starts_with("--dpr=")) {
            const std::string value(arg.substr(6));
            char* end = nullptr;
            const double ratio = value.empty() ? 0.0 : std::strtod(value.c_str(), &end);
            if (end && *end == '\0' && ratio >= 0.5 && ratio <= 4.0)
                options.MaxPixelRatio = ratio;
            else
                engine::Log::Error("pippath: ?dpr expects full or a number from 0.5 to 4; keeping " +
                                   fmt::format("{}", options.MaxPixelRatio));
        } else if (arg == "--bot" || arg == "--bot=on") {
            levels = -1;
        } else if (arg.starts_with("--bot=")) {
            const std::string_view value = arg.substr(6);
            if (value == "0" || value == "off") {
                levels.reset();
            } else if (!value.empty() && value.size() <= 4 && value.find_first_not_of("0123456789") == std::string_view::npos) {
                levels = std::stoi(std::string(value));
            } else {
                // A mistyped address still opens the game, for the player.
                engine::Log::Error("pippath: ?bot expects on, off or a number of levels; playing without the bot");
                levels.reset();
            }
        } else if (arg.starts_with("--log=") || arg == "--verbose") {
            // Read by LogLevelOption.
        } else {
            engine::Log::Error(fmt::format("pippath: unknown option {} ignored", arg));
        }
    }
    return options;
}

std::string RectJson(const engine::Rect& r) {
    return fmt::format("{{\"x0\":{:.1f},\"y0\":{:.1f},\"x1\":{:.1f},\"y1\":{:.1f}}}", r.Min.x, r.Min.y, r.Max.x, r.Max.y);
}

// The rectangles of the visible images under `root` (not those under `skip`), as JSON list items.
void AppendImageRects(std::string& list, engine::GameObject& root, const engine::GameObject* skip) {
    for (engine::ui::Image* image : root.GetComponentsInChildren<engine::ui::Image>()) {
        if (!image->Enabled() || image->DisplayedColor().a <= 0.01f) continue;
        bool skipped = false;
        for (const engine::Transform* t = &image->GetTransform(); t && skip && !skipped; t = t->Parent())
            skipped = &t->GetGameObject() == skip;
        const auto* rect = dynamic_cast<const engine::RectTransform*>(&image->GetTransform());
        if (skipped || !rect) continue;
        list += fmt::format("{}{{\"name\":\"{}\",\"rect\":{}}}", list.empty() ? "" : ",", image->GetGameObject().Name(),
                            RectJson(engine::UiScreenRect(*rect)));
    }
}

// What the player reads and taps over the game scene: the HUD's, the pause button's and the
// in-game menu's images (not the menu's full-screen dimmer), and the pool's rectangle on screen.
std::string ControlsJson(Runtime::Composition::PipPathGame& game) {
    std::string hud;
    engine::SceneManager& scenes = game.App().Scenes();
    if (auto* view = scenes.FindObjectOfType<Screens::GameHud::GameHoodView>()) AppendImageRects(hud, view->GetGameObject(), nullptr);
    if (auto* pause = scenes.FindObjectOfType<Screens::Pause::PauseButtonView>()) AppendImageRects(hud, pause->GetGameObject(), nullptr);
    if (auto* menu = scenes.FindObjectOfType<Screens::InGameMenu::InGameMenuView>())
        AppendImageRects(hud, menu->GetGameObject(), menu->FaderAll);
    std::string pool = "null";
    auto* framing = scenes.FindObjectOfType<ECS::Game::Views::Look::PoolFraming>();
    if (framing && game.GameCamera())
        if (const auto bounds = engine::MeshScreenBounds(framing->GetGameObject(), *game.GameCamera())) pool = RectJson(*bounds);
    return fmt::format("\"hud\":[{}],\"poolBounds\":{}", hud, pool);
}

// ?log=debug (or ?verbose) shows the game's tracing in the console; by default only warnings
// and errors go there.
void LogLevelOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        engine::ELogLevel level{};
        if (arg == "--verbose") engine::Log::SetThreshold(engine::ELogLevel::Debug);
        else if (arg.starts_with("--log=") && engine::Log::ParseLevel(arg.substr(6), level)) engine::Log::SetThreshold(level);
        else if (arg.starts_with("--log=")) engine::Log::Warning("pippath: ?log expects debug, info, warning or error");
    }
}

const char* StageNameOrThrow(EGameStage stage) {
    if (const char* name = StageName(stage)) return name;
    throw std::out_of_range("EGameStage");
}

// What the game scene shows, as JSON (stage null and an empty pool outside the game scene).
std::string StateJson(GameProgram& p) {
    Runtime::Composition::PipPathGame& game = *p.Game;
    std::string scene = "\"stage\":null,\"paused\":false,\"level\":null,\"lastPosition\":null,\"pool\":[]";
    engine::di::Container* container = game.GameContainer();
    World* world = container ? container->TryResolve<World>() : nullptr;
    const Entity stageEntity = world ? Ext::GetEntity<GameStageComponent>(*world) : Entity{};
    const Entity progress = world ? Ext::GetEntity<GameDataComponent>(*world) : Entity{};
    if (world && !stageEntity.IsNull() && !progress.IsNull()) {
        auto& last = world->GetFilter<Inc<DominoComponent, PositionComponent, LastComponent>>();
        auto& next = world->GetFilter<Inc<DominoComponent, PositionComponent, NextComponent>>();
        const DominoComponent before = last.Count() > 0 ? last.Get<DominoComponent>(0) : DominoComponent::Empty;
        const DominoComponent after = next.Count() > 0 ? next.Get<DominoComponent>(0) : DominoComponent::Empty;
        std::string pool;
        auto& tiles = world->GetFilter<Inc<MonoLinkComponent<ECS::Game::Views::DominoView>, InPoolComponent>>();
        engine::Camera* camera = game.GameCamera();
        for (uint32_t i = 0; camera && i < tiles.Count(); ++i) {
            const Entity tile = tiles.GetEntity(i);
            auto* view = tiles.Get<MonoLinkComponent<ECS::Game::Views::DominoView>>(i).View;
            if (!view || !view->DominoViewRoot || !view->GetGameObject().ActiveInHierarchy() || tile.Has<DelayedDestroyComponent>())
                continue;
            const glm::vec3 screen = camera->WorldToScreenPoint(view->DominoViewRoot->Position());
            if (screen.z <= 0.0f) continue;
            const DominoComponent value = tile.Get<DominoComponent>();
            pool += fmt::format("{}{{\"x\":{:.1f},\"y\":{:.1f},\"a\":{},\"b\":{},\"fits\":{}}}", pool.empty() ? "" : ",", screen.x,
                                screen.y, value.SideValueA, value.SideValueB, PlaceDominoSystem::Matches(before, value, after));
        }
        scene = fmt::format("\"stage\":\"{}\",\"paused\":{},\"level\":{},\"lastPosition\":{},\"pool\":[{}]",
                            StageNameOrThrow(stageEntity.Get<GameStageComponent>().Value), IsRunPaused(*world),
                            progress.Get<GameDataComponent>().ReferenceGameData.CurrentLevelIndex->Value(),
                            last.Count() > 0 ? fmt::format("{}", last.Get<PositionComponent>(0).Value) : "null", pool);
    }
    const glm::ivec2 size = p.Platform->DrawableSize();
    const engine::SafeAreaInsets safe = p.Platform->SafeArea();
    const engine::StorageFlushQueue& queue = p.Storage->Queue();
    return fmt::format("{{\"frames\":{},\"width\":{},\"height\":{},\"safeArea\":{{\"left\":{:.1f},\"top\":{:.1f},"
                       "\"right\":{:.1f},\"bottom\":{:.1f}}},{},{},\"botLevels\":{},\"persistent\":{},"
                       "\"flushing\":{},\"flushFailures\":{},\"workMs\":{:.3f}}}",
                       p.Platform->PresentCount(), size.x, size.y, safe.Left, safe.Top, safe.Right, safe.Bottom, scene,
                       ControlsJson(game), p.Bot ? p.Bot->CompletedLevels() : 0, p.Storage->Persistent(),
                       queue.Running() || queue.Pending(), queue.Failures(), p.Platform->LastFrameWorkMs());
}

void Start(int argc, char** argv) {
    auto program = std::make_shared<GameProgram>();
    GameProgram& p = *program;
    LogLevelOption(argc, argv);
    const PageOptions options = ParsePageOptions(argc, argv);
    const std::optional<int>& botLevels = options.BotLevels;
    p.Storage = std::make_unique<engine::WebStorage>();
    auto platform = std::make_unique<engine::WebPlatform>(engine::WebPlatformDesc{.MaxPixelRatio = options.MaxPixelRatio});
    p.Platform = platform.get();
    Runtime::Composition::PipPathGameDesc desc;
    desc.DataDirectory = std::string(engine::WebStorage::Directory) + "/";
    desc.RenderBackend = std::make_unique<engine::GlRenderBackend>(platform->Dialect());
    desc.AudioBackend = engine::CreateBrowserAudioBackend();
    p.Game = std::make_unique<Runtime::Composition::PipPathGame>(std::move(platform), std::move(desc));
    auto& audio = p.Game->ProjectContainer().Resolve<engine::AudioDevice>();
    p.Platform->AddSuspendListener([&audio](bool suspended) { audio.SetSuspended(suspended); });
    if (botLevels) {
        Runtime::Composition::PipPathGame& game = *p.Game;
        p.Bot = std::make_unique<Runtime::Autoplay::ScreenAutoplay>(
            game, [&game](Runtime::Autoplay::EMenuControl control) { return Runtime::Autoplay::FindInGameMenuControl(game, control); },
            Runtime::Autoplay::AutoplayDesc{.Levels = *botLevels, .MenuDelaySeconds = 1.2f});
        engine::Log::Info(*botLevels < 0 ? std::string("pippath: the bot plays")
                                         : fmt::format("pippath: the bot plays {} levels", *botLevels));
    }
    engine::AttachWebStorage(p.Game->App(), *p.Platform, *p.Storage);
    g_program = program;
    engine::RunOnAnimationFrames(p.Game->App(), *p.Platform, program);
}

} // namespace

// Called by the page between frames; the text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pippath_game_state() {
    static std::string text;
    const std::shared_ptr<GameProgram> program = g_program.lock();
    try {
        text = program ? StateJson(*program) : std::string("{\"stopped\":true}");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("pippath: cannot read the game state: ") + e.what());
        text = "{\"stopped\":true}";
    }
    return text.c_str();
}

int main(int argc, char** argv) {
    engine::UseBrowserConsoleLog();
    try {
        Start(argc, argv);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("pippath: ") + e.what());
        pippath_game_fatal(e.what());
        return 1;
    }
    return 0;
}
