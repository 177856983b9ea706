#pragma once
#include <cstdint>
#include <string>

namespace Runtime::Services::SceneLoading {

// Scene keys: the scene loaded for a key is the scene named like the enumerator.
enum class EScene : int32_t {
    SplashScene = 0,
    LoadingScene = 1,
    MainMenu = 2,
    Game = 3,
};

// The enumerator's name. Throws std::out_of_range for a value outside EScene.
std::string ToString(EScene scene);

} // namespace Runtime::Services::SceneLoading
