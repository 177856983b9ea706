#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Disposable.h"
#include "quilvo/Managers/ISelectableMapper.h"
#include "quilvo/Signals/EWindowLayer.h"
#include "quilvo/WindowState.h"

namespace Quilvo::Signals {
class SignalFocusWindow;
}

namespace Quilvo::Managers {

// Keeps the selection sensible across the windows of one layer: whenever a registered window gets
// the focus, the widget selected last in it (or its default widget) is selected again. It follows
// every custom widget that becomes selected, anywhere in the process, and files it under its own
// context's current window when that window is registered.
class UiSelectableMapperManager final : public ISelectableMapper,
                                        public engine::di::IInitializable,
                                        public engine::di::IDisposable {
public:
    using Inject = engine::di::Args<engine::di::SignalBus&, engine::di::Container&, Signals::EWindowLayer, WindowState&>;
    UiSelectableMapperManager(engine::di::SignalBus& signalBus, engine::di::Container& container,
                              Signals::EWindowLayer windowLayer, WindowState& windowState);
    ~UiSelectableMapperManager() override;

    void Initialize() override;
    void Dispose() override;

    using ISelectableMapper::ChangeCurrent;
    using ISelectableMapper::Get;
    using ISelectableMapper::Register;
    using ISelectableMapper::Unregister;
    void Register(const std::string& name, CustomSelectables::CustomSelectable* defaultSelectable) override;
    void ChangeCurrent(const std::string& name, CustomSelectables::CustomSelectable* selectable) override;
    void Unregister(const std::string& name) override;
    CustomSelectables::CustomSelectable* Get(const std::string& name) override;

protected:
    engine::di::Container& WindowContainer() override { return _container; }

private:
    void GetSelectableForFocusWindow(const Signals::SignalFocusWindow& signal);
    void ChangeSelectable(CustomSelectables::CustomSelectable* selectable);

    WindowState& _windowState;
    engine::di::SignalBus& _signalBus;
    engine::di::Container& _container;
    Signals::EWindowLayer _windowLayer;
    std::unordered_map<std::string, engine::Ref<CustomSelectables::CustomSelectable>> _lastSelectables;
    std::unordered_map<std::string, engine::Ref<CustomSelectables::CustomSelectable>> _defaultSelectables;
    engine::rx::CompositeDisposable _disposables;
    int _selectionListener = 0;
};

} // namespace Quilvo::Managers
