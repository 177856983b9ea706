#pragma once
#include <memory>

#include "engine/rx/Observable.h"

namespace CustomSelectables {
class CustomButton;
class CustomToggle;
} // namespace CustomSelectables

namespace Screens::Common::CustomUIComponentExtensions {

// The button's clicks as a stream: each subscriber hears every later click until it disposes
// its subscription (or the button is destroyed, which ends delivery). The stream object may be
// dropped after subscribing.
std::shared_ptr<engine::rx::IObservable<engine::rx::Unit>> OnClickAsObservable(CustomSelectables::CustomButton& button);

// The toggle's value as a stream: each subscriber first receives the current value, then every
// change.
std::shared_ptr<engine::rx::IObservable<bool>> OnValueChangedAsObservable(CustomSelectables::CustomToggle& toggle);

} // namespace Screens::Common::CustomUIComponentExtensions
