#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Disposable.h"
#include "quilvo/Models/WindowData.h"
#include "quilvo/Signals/EWindowLayer.h"

namespace Quilvo::Interfaces {
class IWindow;
}

namespace Quilvo::Managers {

// Finds named elements of the active window of its layer by a "Window.Element" path. The
// element table is rebuilt at every SignalActiveWindow of the layer; a window whose elements
// repeat a name makes that activation throw std::invalid_argument.
class UiMapperManager final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Inject = engine::di::Args<engine::di::SignalBus&, Signals::EWindowLayer>;
    UiMapperManager(engine::di::SignalBus& signalBus, Signals::EWindowLayer windowLayer);

    void Initialize() override;
    void Dispose() override;

    // A malformed path throws (see Models::Path); an element absent from the active window throws
    // std::out_of_range; a path naming another window than the active one finds nothing.
    void Highlight(const std::string& pathToElement);
    void Reset(const std::string& pathToElement);
    // The element's Id; none when the path names a window that is not the active one.
    std::optional<std::int32_t> GetElementId(const std::string& pathToElement);

    // Null until the first activation.
    const Models::WindowData* WindowData() const { return _windowData.get(); }

private:
    void OnWindowChange(Interfaces::IWindow* window);
    Interfaces::IUiElement* FindElement(const std::string& pathToElement) const;

    engine::di::SignalBus& _signalBus;
    Signals::EWindowLayer _windowLayer;
    engine::rx::CompositeDisposable _disposables;
    std::unique_ptr<Models::WindowData> _windowData;
};

} // namespace Quilvo::Managers
