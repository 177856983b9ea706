#pragma once
#include <vector>

#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "kelvutils/Ui/IUiInitializable.h"
#include "screens/TouchPad/ITouchpadViewController.h"

namespace Runtime::Initializers {

// The game scene's initializer: sets up every IUiInitializable of the context in binding order,
// opens the HUD window on the local layer, then arms the touch pad (which stays armed).
class GameInitializer final : public engine::di::IInitializable {
public:
    using Inject = engine::di::Args<engine::di::SignalBus&, ::Screens::TouchPad::ITouchpadViewController&,
                                    std::vector<KelvUtils::Ui::IUiInitializable*>>;
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    GameInitializer(engine::di::SignalBus& signalBus, ::Screens::TouchPad::ITouchpadViewController& touchpad,
                    std::vector<KelvUtils::Ui::IUiInitializable*> uiInitializables)
        : _signalBus(signalBus), _touchpad(touchpad), _uiInitializables(std::move(uiInitializables)) {}

    void Initialize() override;

private:
    engine::di::SignalBus& _signalBus;
    ::Screens::TouchPad::ITouchpadViewController& _touchpad;
    std::vector<KelvUtils::Ui::IUiInitializable*> _uiInitializables;
};

} // namespace Runtime::Initializers
