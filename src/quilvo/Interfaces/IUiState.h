/*
 * Lets callers read activity and focus flags without changing them.
 */
#pragma once

namespace Quilvo::Interfaces {

class IUiState {
public:
    virtual ~IUiState() = default;
    virtual bool IsActive() const = 0;
    virtual bool InFocus() const = 0;
};

} // namespace Quilvo::Interfaces
