#pragma once
#include <stdexcept>

namespace engine::di {

// A wiring fault: an unresolved or ambiguous contract, a dependency cycle, a binding without an
// implementation, a binding made after the container started, an unused argument. The text names
// the types involved.
class ContainerError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A signal fault: an undeclared signal, a declaration made twice, a fire without subscribers on a
// signal declared to throw in that case.
class SignalError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace engine::di
