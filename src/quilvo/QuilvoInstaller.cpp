/*
 * Registers the layer's services as single instances and gives the same layer value to the mapper,
 * the controller and the signals, so that they share one identifier.
 */
#include "quilvo/QuilvoInstaller.h"

#include "quilvo/Managers/UiSelectableMapperManager.h"
#include "quilvo/UiBindExtensions.h"
#include "quilvo/WindowsController.h"

namespace Quilvo {

void QuilvoInstaller::InstallBindings(engine::di::Container& container) {
    // Bound under both types, so the class and its interface resolve to one mapper.
    container.Bind<Managers::UiSelectableMapperManager, Managers::ISelectableMapper>()
        .To<Managers::UiSelectableMapperManager>()
        .AsSingle()
        .WithArguments(WindowLayer)
        .NonLazy()
        .WithExecutionOrder(-1001);
    container.Bind<WindowsController, Interfaces::IWindowsController>()
        .To<WindowsController>()
        .AsSingle()
        .WithArguments(WindowLayer)
        .NonLazy()
        .WithExecutionOrder(-1000);
    container.Bind<WindowState>().AsSingle();
    BindUiSignals(container, WindowLayer);
}

} // namespace Quilvo
