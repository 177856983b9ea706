#pragma once

namespace engine::di {

class Container;

// An object whose only job is to declare bindings into a container.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

// An object that receives its collaborators after it was made (scene components built by
// templates, which the container cannot construct itself).
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(Container& container) = 0;
};

} // namespace engine::di
