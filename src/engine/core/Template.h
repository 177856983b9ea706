#pragma once
#include <functional>
#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine {

// An object template: a function that builds one object tree under `parent` (or as a root of
// the active scene when null, usually through SceneManager::CreateObject) and answers its main
// component. Templates capture what they need (the scene manager, materials, ...).
template <class T>
using Template = std::function<T&(Transform* parent)>;

// Builds a copy of the template. Throws std::invalid_argument for an empty template.
template <class T>
T& Instantiate(const Template<T>& objectTemplate, Transform* parent = nullptr) {
    if (!objectTemplate) throw std::invalid_argument("Instantiate: empty template");
    return objectTemplate(parent);
}

} // namespace engine
