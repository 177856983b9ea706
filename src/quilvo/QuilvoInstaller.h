#pragma once
#include "engine/di/IInstaller.h"
#include "quilvo/Signals/EWindowLayer.h"

namespace Quilvo {

// Puts the window framework of one layer into a context: the selectable mapper (initialized at
// -1001), the windows controller (-1000), one WindowState shared by both, and the six window
// signals of the layer. Needs the context's signal bus (SignalBusInstaller) installed first.
class QuilvoInstaller final : public engine::di::IInstaller {
public:
    explicit QuilvoInstaller(Signals::EWindowLayer windowLayer = Signals::EWindowLayer::Local) : WindowLayer(windowLayer) {}
    void InstallBindings(engine::di::Container& container) override;

    Signals::EWindowLayer WindowLayer;
};

} // namespace Quilvo
