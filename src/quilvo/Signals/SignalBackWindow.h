#pragma once

namespace Quilvo::Signals {

// Asks the controller of a layer to close its top window.
class SignalBackWindow {};

} // namespace Quilvo::Signals
