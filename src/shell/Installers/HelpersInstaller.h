#pragma once
#include "engine/di/IInstaller.h"

namespace Runtime::Installers {

// Debug drawing: the immediate-mode GUI and gizmo renderable managers (singles) and their
// renderer components, each on a new object of the kept scene (singles, made at start). The
// container must resolve engine::Application.
class HelpersInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Runtime::Installers
