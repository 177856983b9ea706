#pragma once
#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "game/ecs/core/ReactiveSystem.h"
#include "game/ecs/core/components/EventAddComponent.h"
#include "game/ecs/extensions/MonoLinkComponent.h"

namespace ECS::Utils::Extensions {

// Initialises each freshly linked view of type TView: Init(entity, view) once per link marker
// (EventAddComponent<MonoLinkComponent<TView>>), which is then removed. A marked entity without
// a view is logged as an error and skipped. A derived Attach must call this one.
template <class TView>
class InitMonoEntitySystem
    : public Core::ReactiveSystem<Core::Utils::ReactiveSystem::Components::EventAddComponent<MonoLinkComponent<TView>>> {
public:
    using Marker = Core::Utils::ReactiveSystem::Components::EventAddComponent<MonoLinkComponent<TView>>;

    void Attach(engine::ecs::World& world) override { _filter = &world.GetFilter<engine::ecs::Inc<Marker>>(); }

protected:
    virtual void Init(engine::ecs::Entity entity, TView& view) = 0;

    engine::ecs::FilterBase& ReactiveFilter() override { return *_filter; }
    void Execute(engine::ecs::Entity entity) override {
        const auto* link = entity.TryGet<MonoLinkComponent<TView>>();
        if (!link || !link->View) {
            engine::Log::Error("[InitMonoEntitySystem] Linked entity has no view");
            return;
        }
        Init(entity, *link->View);
    }

private:
    engine::ecs::Filter<engine::ecs::Inc<Marker>>* _filter = nullptr;
};

} // namespace ECS::Utils::Extensions
