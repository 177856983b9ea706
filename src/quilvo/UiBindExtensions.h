#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/di/Container.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/di/SignalBusInstaller.h"
#include "kelvutils/Audio/Attributes/UiSound.h"
#include "kelvutils/Audio/KelvAudioUiPlayables.h"
#include "quilvo/Interfaces/IUiController.h"
#include "quilvo/Interfaces/IUiView.h"
#include "quilvo/Interfaces/IWindow.h"
#include "quilvo/Interfaces/IWindowState.h"
#include "quilvo/Interfaces/IWindowsController.h"
#include "quilvo/Managers/UiMapperManager.h"
#include "quilvo/Signals/EWindowLayer.h"
#include "quilvo/WindowBase.h"
#include "quilvo/WindowState.h"

namespace Quilvo {

namespace detail {
template <class T>
concept DeclaresInterfaces = requires { typename T::Interfaces; };

// T as itself and its declared interfaces (T::Interfaces), else as itself and `Fallback`.
template <class T, class Fallback>
auto BindSelfAndInterfaces(engine::di::Container& container) {
    if constexpr (DeclaresInterfaces<T>) {
        return container.BindInterfacesAndSelfTo<T>();
    } else {
        return container.Bind<T, Fallback>();
    }
}

// A view that declares interface sounds gets them attached as it is made, when the audio service
// is bound above (the interface sounds of scene views: the project's attacher runs only once).
template <class TU>
void AttachUiSounds(engine::di::Container& container, TU& view) {
    if constexpr (std::is_base_of_v<KelvUtils::KelvAudio::Attributes::IKelvUiSoundPlayable, TU>) {
        if (auto* sounds = container.TryResolve<KelvUtils::KelvAudio::KelvAudioUiPlayables>()) sounds->Attach(view);
    } else {
        (void)container;
        (void)view;
    }
}
} // namespace detail

// Binds controller T and its view TU, one instance each per context. The view is made from
// `viewTemplate` under `parent`, its components injected from the container, and its object set
// active only when `enable` is set. Both are made on first request (a window's AddControllers).
template <class T, class TU>
void BindUiView(engine::di::Container& container, engine::Template<TU> viewTemplate, engine::Transform* parent,
                bool enable = false) {
    static_assert(std::is_base_of_v<Interfaces::IUiController, T>, "T is a controller");
    static_assert(std::is_base_of_v<Interfaces::IUiView, TU> && std::is_base_of_v<engine::Component, TU>,
                  "TU is a view component");
    detail::BindSelfAndInterfaces<T, Interfaces::IUiController>(container).template To<T>().AsSingle();
    detail::BindSelfAndInterfaces<TU, Interfaces::IUiView>(container)
        .FromMethod([viewTemplate = std::move(viewTemplate), parent, enable](engine::di::Container& c) -> TU& {
            TU& view = engine::Instantiate(viewTemplate, parent);
            engine::di::InjectGameObject(c, view.GetGameObject());
            detail::AttachUiSounds(c, view);
            view.GetGameObject().SetActive(enable);
            return view;
        })
        .AsSingle();
}

// As above, but both are made when the context starts, and `onSpawned` receives the view's
// object right after it is made, before its activation is set.
template <class T, class TU>
void BindUiView(engine::di::Container& container, engine::Template<TU> viewTemplate, engine::Transform* parent,
                std::function<void(engine::GameObject&)> onSpawned, bool enable = false) {
    static_assert(std::is_base_of_v<Interfaces::IUiController, T>, "T is a controller");
    static_assert(std::is_base_of_v<Interfaces::IUiView, TU> && std::is_base_of_v<engine::Component, TU>,
                  "TU is a view component");
    detail::BindSelfAndInterfaces<T, Interfaces::IUiController>(container).template To<T>().AsSingle().NonLazy();
    detail::BindSelfAndInterfaces<TU, Interfaces::IUiView>(container)
        .FromMethod([viewTemplate = std::move(viewTemplate), parent, onSpawned = std::move(onSpawned),
                     enable](engine::di::Container& c) -> TU& {
            TU& view = engine::Instantiate(viewTemplate, parent);
            engine::di::InjectGameObject(c, view.GetGameObject());
            detail::AttachUiSounds(c, view);
            if (onSpawned) onSpawned(view.GetGameObject());
            view.GetGameObject().SetActive(enable);
            return view;
        })
        .AsSingle()
        .NonLazy();
}

// Binds window TWindow as itself and as IWindow (so it joins the WindowsController's list), one
// instance per context; when made, it receives the container and adds its controllers.
template <class TWindow>
void BindWindow(engine::di::Container& container) {
    static_assert(std::is_base_of_v<WindowBase, TWindow>, "BindWindow takes a WindowBase");
    container.Bind<TWindow, Interfaces::IWindow>()
        .FromMethod([](engine::di::Container& c) {
            std::unique_ptr<TWindow> window = c.Instantiate<TWindow>();
            window->InjectFrom(c);
            return window;
        })
        .AsSingle();
}

// Declares the six window signals of `windowLayer`; the three notifications may have no
// listener.
void BindUiSignals(engine::di::Container& container, Signals::EWindowLayer windowLayer);

// Binds a windows controller T (initialized at order -1000), a WindowState for it (reachable by
// others as IWindowState) and a UiMapperManager, all for `windowLayer`.
template <class T>
void BindWindowsController(engine::di::Container& container, Signals::EWindowLayer windowLayer) {
    static_assert(std::is_base_of_v<Interfaces::IWindowsController, T> && std::is_base_of_v<engine::di::IInitializable, T>,
                  "T is an initializable windows controller");
    auto state = std::make_shared<WindowState>();
    container.BindExecutionOrder<T>(-1000);
    detail::BindSelfAndInterfaces<T, Interfaces::IWindowsController>(container)
        .template To<T>()
        .AsSingle()
        .WithArguments(windowLayer, std::ref(*state))
        .NonLazy();
    container.Bind<Interfaces::IWindowState>().FromInstance(std::shared_ptr<Interfaces::IWindowState>(state));
    container.Bind<Managers::UiMapperManager>().AsSingle().WithArguments(windowLayer).NonLazy();
}

} // namespace Quilvo
