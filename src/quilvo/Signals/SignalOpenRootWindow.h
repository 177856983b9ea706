#pragma once

namespace Quilvo::Signals {

// Asks the controller of a layer to go back until one window is left.
class SignalOpenRootWindow {};

} // namespace Quilvo::Signals
