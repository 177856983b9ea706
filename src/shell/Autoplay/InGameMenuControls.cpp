#include "shell/Autoplay/InGameMenuControls.h"
namespace Runtime::Autoplay {
engine::GameObject* FindInGameMenuControl(Composition::PipPathGame&, EMenuControl) { return nullptr; }
}
