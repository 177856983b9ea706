#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "quilvo/Interfaces/IUiElement.h"

namespace Quilvo::Abstracts {

// A named element of a view; its Id is the instance id of its scene object.
class UiElementView : public engine::Behaviour, public Interfaces::IUiElement {
public:
    std::int32_t Id() const final { return GetGameObject().InstanceId(); }
};

} // namespace Quilvo::Abstracts
