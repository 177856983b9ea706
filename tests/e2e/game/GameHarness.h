#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "game/ecs/components/GameStageComponent.h"
#include "game/ecs/components/track/DominoComponent.h"
#include "game/ecs/components/track/InPoolComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/ecs/extensions/MonoLinkComponent.h"
#include "game/scene/GameSession.h"
#include "game/scene/MemoryGameDataDao.h"
#include "game/views/DominoView.h"

// The game scene on the headless platform at 60 frames per second, progress kept in memory.
struct GameHarness {
    static engine::ApplicationDesc Seeded(uint32_t seed) {
        engine::ApplicationDesc desc;
        desc.Seed = seed;
        return desc;
    }

    using EGameStage = ECS::Game::Components::EGameStage;
    using DominoComponent = ECS::Game::Systems::DominoComponent;

    explicit GameHarness(std::filesystem::path assets = PIPPATH_SOURCE_DIR "/assets", uint32_t seed = 7)
        : Platform(new engine::HeadlessPlatform({.FrameSeconds = 1.0 / 60.0, .DrawableSize = {720, 1280}})),
          App(std::unique_ptr<engine::IPlatform>(Platform), Seeded(seed)),
          Dao(std::make_shared<ECS::Game::Scene::MemoryGameDataDao>()),
          Session(App, {.AssetsDir = std::move(assets), .Dao = Dao}) {}

    // Starts the scene and runs until it waits for the first tap with its pool filled.
    void StartLevel() {
        Session.Start();
        ASSERT_TRUE(RunUntil([&] { return World() && Stage() == EGameStage::GameStart && ActivePoolTiles() > 0; }, 30));
    }

    engine::ecs::World* World() const { return Session.World(); }
    EGameStage Stage() const { return ECS::Utils::Extensions::EcsExtensions::GetGameStageType(*World()); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) App.RunFrame();
    }
    // Runs frames until `done` holds (checked after each frame); false after `maxSeconds`.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        const int frames = static_cast<int>(maxSeconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            App.RunFrame();
            if (done()) return true;
        }
        return false;
    }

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
        const glm::vec3 p = Session.Camera()->WorldToScreenPoint(view.DominoViewRoot->Position() + glm::vec3(0.0f, 0.1f, 0.0f));
        return {p.x, p.y};
    }
    void TapTile(DominoComponent value) {
        auto* tile = PoolTile(value);
        ASSERT_NE(tile, nullptr) << "no pool tile " << value.SideValueA << "," << value.SideValueB;
        Platform->QueueTap(ScreenOf(*tile));
    }

    engine::HeadlessPlatform* Platform;
    engine::Application App;
    std::shared_ptr<ECS::Game::Scene::MemoryGameDataDao> Dao;
    ECS::Game::Scene::GameSession Session;
};
