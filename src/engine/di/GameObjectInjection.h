#pragma once

namespace engine {
class GameObject;
}

namespace engine::di {

class Container;

// Calls InjectFrom(container) on every IInjectable component of `root` and its descendants,
// inactive ones included, in hierarchy order (how objects made from templates receive their
// collaborators). Answers the number of components injected.
int InjectGameObject(Container& container, GameObject& root);

} // namespace engine::di
