/*
 * Binds the GUI and gizmo managers and, for each, a component on its own new object that forwards
 * a drawing pass to that manager.
 */
#include "shell/Installers/HelpersInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "shell/Helpers/HelperComponents.h"

namespace Runtime::Installers {
namespace {

// NonLazy has the component made without anyone resolving it, and AsSingle keeps a later resolve
// from creating a second object.
template <class TComponent, class TManager>
void BindRendererOnNewObject(engine::di::Container& container, const char* name) {
    container.Bind<TComponent>()
        .FromMethod([name](engine::di::Container& c) -> TComponent& {
            engine::SceneManager& scenes = c.Resolve<engine::Application>().Scenes();
            // The object goes into the kept scene, not the current one. Until Construct runs, the
            // component's manager is null and it ignores passes.
            auto& component = scenes.KeptScene().CreateGameObject(name).AddComponent<TComponent>();
            component.Construct(c.Resolve<TManager>());
            return component;
        })
        .AsSingle()
        .NonLazy();
}

} // namespace

void HelpersInstaller::InstallBindings(engine::di::Container& container) {
    using namespace Runtime::Helpers;
    container.Bind<GuiRenderableManager>().AsSingle();
    BindRendererOnNewObject<GuiRenderer, GuiRenderableManager>(container, "GuiRenderer");
    container.Bind<GizmoRenderableManager>().AsSingle();
    BindRendererOnNewObject<GizmoRenderer, GizmoRenderableManager>(container, "GizmoRenderer");
}

} // namespace Runtime::Installers
