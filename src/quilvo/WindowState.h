#pragma once
#include <optional>
#include <string>

#include "quilvo/Interfaces/IWindowState.h"

namespace Quilvo {

// One per context: written by the WindowsController, read by the selectable mapper.
class WindowState final : public ::Quilvo::Interfaces::IWindowState {
public:
    const std::optional<std::string>& CurrentWindowName() const override { return _currentWindowName; }
    void SetCurrentWindowName(std::string name) { _currentWindowName = std::move(name); }

private:
    std::optional<std::string> _currentWindowName;
};

} // namespace Quilvo
