#pragma once
#include <string>

#include "engine/core/Template.h"
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "quilvo/Abstracts/UiController.h"
#include "quilvo/Abstracts/UiView.h"
#include "quilvo/WindowBase.h"

namespace engine {
class SceneManager;
}

namespace Screens::Splash {

// The splash scene's artwork; it has no fields of its own.
class SplashLoadGameScreenView final : public Quilvo::Abstracts::UiView {
public:
    // The logo over the sky, and a "loading" caption near the bottom.
    static engine::Template<SplashLoadGameScreenView> MakeTemplate(engine::SceneManager& scenes);
};

// Nothing to drive: the splash scene goes straight into the game.
class SplashScreenViewController final : public Quilvo::Abstracts::UiController<SplashLoadGameScreenView>,
                                         public engine::di::IInitializable {
public:
    using Inject = engine::di::Args<SplashLoadGameScreenView&>;
    explicit SplashScreenViewController(SplashLoadGameScreenView& view) : UiController(view) {}
    void Initialize() override {}
    void OnComplete() {}
};

class SplashLoadGameScreenWindow final : public Quilvo::WindowBase {
public:
    const std::string& Name() const override {
        static const std::string name = "SplashScreen";
        return name;
    }

protected:
    void AddControllers() override { AddController<SplashScreenViewController>(); }
};

} // namespace Screens::Splash
