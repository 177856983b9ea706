/*
 * Hands the player's progress to the storage service when a save is requested. The request's
 * entity only triggers the work; what is saved is read from the world at that moment, so changes
 * made before the request is handled are included.
 */
#pragma once
#include "engine/di/Inject.h"
#include "game/ecs/components/events/SaveGameDataEventComponent.h"
#include "game/systems/SystemsCommon.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "services/CommonPlayerData/ICommonGameDataService.h"

namespace ECS::Game::Systems {

// Writes the progress on each save request: a new record holding a copy of the progress entity's
// component (sharing its observables) goes to the progress service.
class SaveGameDataSystem final : public Core::ReactiveSystem<Components::Events::SaveGameDataEventComponent> {
public:
    using DataService = Runtime::Services::CommonPlayerData::ICommonGameDataService<
        Runtime::Services::CommonPlayerData::Data::CommonGameData>;
    using Inject = engine::di::Args<DataService&>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    // The service is held by reference and must outlive the system.
    explicit SaveGameDataSystem(DataService& data) : _data(data) {}

    void Attach(World& world) override {
        _events = &world.GetFilter<Inc<Components::Events::SaveGameDataEventComponent>>();
        _progress = &world.GetFilter<Inc<GameDataComponent>>();
    }

protected:
    engine::ecs::FilterBase& ReactiveFilter() override { return *_events; }
    void Execute(Entity) override {
        // Without a progress entity the request is dropped and the service is not called.
        if (_progress->Count() == 0) return;
        // Each save allocates its own record, so a later save does not refill one handed over
        // earlier.
        auto record = std::make_shared<Runtime::Services::CommonPlayerData::Data::CommonGameData>();
        record->GameData = _progress->Get<GameDataComponent>(0);
        _data.Save(record);
    }

private:
    DataService& _data;
    Filter<Inc<Components::Events::SaveGameDataEventComponent>>* _events = nullptr;
    Filter<Inc<GameDataComponent>>* _progress = nullptr;
};

} // namespace ECS::Game::Systems
