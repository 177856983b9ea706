#pragma once
#include <string>

namespace engine {

// Hands a URL (a web page, a "mailto:" address) to the desktop, which opens it with the
// program the user chose for it.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Answers whether the opener could be started; failures are logged as errors. Throws
    // std::invalid_argument for a text that is not a URL (see IsOpenableUrl).
    virtual bool OpenUrl(const std::string& url) = 0;
};

// A URL we are willing to hand over: a scheme ("letter, then letters, digits, '+', '-', '.'",
// then ':'), no control characters and no spaces. This also means it never starts with '-',
// so the opener cannot read it as one of its options.
bool IsOpenableUrl(const std::string& url);

} // namespace engine
