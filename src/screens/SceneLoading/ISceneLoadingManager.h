#pragma once
#include <string>

#include "screens/SceneLoading/EScene.h"

namespace Runtime::Services::SceneLoading {

// Every change of scene goes through here: the black screen covers the screen, the loading scene
// stands in while the old scene goes and the new one comes, the new scene's context is started,
// and the screen is uncovered.
class ISceneLoadingManager {
public:
    virtual ~ISceneLoadingManager() = default;
    // The scene the manager considers current: the target of the latest request, from the
    // moment it is made.
    virtual const std::string& CurrentScene() const = 0;
    virtual void LoadScene(const std::string& key) = 0;
    virtual void LoadScene(EScene key) = 0;
    // LoadScene(CurrentScene()).
    virtual void ReloadScene() = 0;
    // A transition is under way (from the request until its chain has ended or failed); a
    // request made now is refused.
    virtual bool IsLoading() const = 0;
};

} // namespace Runtime::Services::SceneLoading
