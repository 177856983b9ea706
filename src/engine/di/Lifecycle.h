#pragma once

namespace engine::di {

// Lifecycle contracts honoured by a container for the singles it holds (see Container.h).
// The container recognises them from the implementation type of a binding; they need not be
// listed among the binding's contracts.

// Initialize() runs once when the container starts, in ascending execution order (default 0);
// equal orders run in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Tick() runs once per frame while the container is running, in binding order.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// Dispose() runs once when the container ends, in the reverse order of creation.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace engine::di
