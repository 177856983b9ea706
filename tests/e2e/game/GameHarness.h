#pragma once
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "game/ecs/components/GameStageComponent.h"
#include "game/ecs/components/flags/PlayerComponent.h"
#include "game/ecs/components/track/DominoComponent.h"
#include "game/ecs/components/track/InPoolComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/ecs/extensions/MonoLinkComponent.h"
#include "game/views/DominoView.h"
#include "quilvo/Interfaces/IWindow.h"
#include "quilvo/Interfaces/IWindowsController.h"
#include "screens/InGameMenu/InGameMenuView.h"
#include "shell/Composition/HeadlessGame.h"

// The whole program on the headless platform at 60 frames per second, with its data in a
// directory of its own, and what the game's tests look at and tap.
struct GameHarness {
    using EGameStage = ECS::Game::Components::EGameStage;
    using DominoComponent = ECS::Game::Systems::DominoComponent;
    using Record = Runtime::Services::CommonPlayerData::Data::CommonGameData;
    using HeadlessGameDesc = Runtime::Composition::HeadlessGameDesc;
    using EMenuControl = Runtime::Autoplay::EMenuControl;

    static HeadlessGameDesc Desc(std::filesystem::path assets, uint32_t seed) {
        HeadlessGameDesc desc;
        desc.AssetsDirectory = std::move(assets);
        desc.Seed = seed;
        return desc;
    }
    // A stored record of the current format at `level`, the tutorial done.
    static Record StoredAt(int level) {
        Record record;
        record.GameData.ValueGameData.UpdateVersionShot = 30;
        record.GameData.ValueGameData.IsTutorialMode = false;
        record.GameData.ReferenceGameData.CurrentLevelIndex->SetValue(level);
        return record;
    }

    explicit GameHarness(std::filesystem::path assets = PIPPATH_SOURCE_DIR "/assets", uint32_t seed = 7)
        : GameHarness(Desc(std::move(assets), seed)) {}
    explicit GameHarness(HeadlessGameDesc desc)
        : Game(std::move(desc)), Platform(&Game.Platform()), App(Game.App()) {}

    // Runs from the program's start until the first level shows and waits for the first tap.
    void StartLevel() { ASSERT_TRUE(Game.RunUntilLevelShown()) << "the level never showed"; }
    // Runs until the game scene's world has its character (the level is built).
    void UntilWorldBuilt() {
        ASSERT_TRUE(RunUntil(
            [&] {
                return World() &&
                       !ECS::Utils::Extensions::EcsExtensions::GetEntity<ECS::Game::Components::Flags::PlayerComponent>(*World())
                            .IsNull();
            },
            5));
    }

    engine::ecs::World* World() const { return Game.World(); }
    EGameStage Stage() const { return ECS::Utils::Extensions::EcsExtensions::GetGameStageType(*World()); }
    engine::Camera& Camera() const { return *Game.Camera(); }

    void Frames(int n) { Game.Frames(n); }
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) { return Game.RunUntil(done, maxSeconds); }

    // Pool tiles that are dressed and can be tapped.
    int ActivePoolTiles() const {
        int count = 0;
        auto& pool = World()->GetFilter<engine::ecs::Inc<ECS::Utils::Extensions::MonoLinkComponent<ECS::Game::Views::DominoView>,
                                                         ECS::Game::Systems::InPoolComponent>>();
        for (uint32_t i = 0; i < pool.Count(); ++i)
            if (pool.Get<ECS::Utils::Extensions::MonoLinkComponent<ECS::Game::Views::DominoView>>(i).View->GetGameObject().ActiveInHierarchy())
                ++count;
        return count;
    }
    // The pool tile with these values, or null.
    ECS::Game::Views::DominoView* PoolTile(DominoComponent value) const {
        auto& pool = World()->GetFilter<engine::ecs::Inc<ECS::Utils::Extensions::MonoLinkComponent<ECS::Game::Views::DominoView>,
                                                         ECS::Game::Systems::InPoolComponent>>();
        for (uint32_t i = 0; i < pool.Count(); ++i) {
            const auto entity = pool.GetEntity(i);
            if (entity.Has<DominoComponent>() && entity.Get<DominoComponent>() == value)
                return pool.Get<ECS::Utils::Extensions::MonoLinkComponent<ECS::Game::Views::DominoView>>(i).View;
        }
        return nullptr;
    }
    // Where the tile shows on screen (pixels, origin bottom-left).
    glm::vec2 ScreenOf(const ECS::Game::Views::DominoView& view) const {
        const glm::vec3 p = Camera().WorldToScreenPoint(view.DominoViewRoot->Position() + glm::vec3(0.0f, 0.1f, 0.0f));
        return {p.x, p.y};
    }
    void TapTile(DominoComponent value) {
        auto* tile = PoolTile(value);
        ASSERT_NE(tile, nullptr) << "no pool tile " << value.SideValueA << "," << value.SideValueB;
        Game.Tap(ScreenOf(*tile));
    }
    // The running game scene's in-game menu and its window stack (local layer).
    Screens::InGameMenu::InGameMenuView& Menu() const {
        return Game.Game().GameContainer()->Resolve<Screens::InGameMenu::InGameMenuView>();
    }
    const Quilvo::Interfaces::IWindowsController& LocalWindows() const {
        return Game.Game().GameContainer()->Resolve<Quilvo::Interfaces::IWindowsController>();
    }
    // Taps the in-game menu's control once it shows (the menu may still be fading in).
    void TapMenuControl(EMenuControl control) {
        ASSERT_TRUE(RunUntil([&] { return Game.TapMenuControl(control); }, 3)) << "the menu's control never showed";
    }

    Runtime::Composition::HeadlessGame Game;
    engine::HeadlessPlatform* Platform;
    engine::Application& App;
};
