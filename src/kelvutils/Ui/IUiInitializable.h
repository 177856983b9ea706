#pragma once

namespace KelvUtils::Ui {

// A piece of interface that its scene's initializer sets up once, after the context started.
class IUiInitializable {
public:
    virtual ~IUiInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace KelvUtils::Ui
