#pragma once
#include <string>

#include "engine/core/Template.h"

namespace engine {
class GameObject;
class SceneManager;
} // namespace engine
namespace Screens::BlackScreen {
class BlackScreenView;
}
namespace Screens::Splash {
class SplashLoadGameScreenView;
}

namespace Runtime::Installers {

// A root object of the active scene made a screen canvas: overlay at `sortingOrder`, scaled so
// the whole 1080 x 1920 reference stays visible (portrait matches the width, landscape the
// height), hit-tested by the window framework's raycaster.
engine::GameObject& CreateScreenCanvas(engine::SceneManager& scenes, const std::string& name, int sortingOrder = 0);
// The same on an existing UI object.
engine::GameObject& MakeScreenCanvas(engine::GameObject& object, int sortingOrder = 0);

// The black screen: one image over the whole screen whose colour is the view's; it swallows
// taps while it shows.
engine::Template<Screens::BlackScreen::BlackScreenView> BlackScreenViewTemplate(engine::SceneManager& scenes);

// The splash artwork: the game's name over a sky gradient with a row of tiles.
engine::Template<Screens::Splash::SplashLoadGameScreenView> SplashViewTemplate(engine::SceneManager& scenes);

} // namespace Runtime::Installers
