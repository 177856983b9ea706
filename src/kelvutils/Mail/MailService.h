#pragma once
#include <string>

#include "kelvutils/Mail/Mail.h"

namespace engine {
class IUrlOpener;
}

namespace KelvUtils::MailService::Impl {

// Builds "mailto:<address>?subject=<subject>&body=<body>" with every part percent-escaped
// (a space as "%20", never "+") and hands it to the desktop's opener as one argument.
class MailService final : public IMailService {
public:
    explicit MailService(engine::IUrlOpener& opener) : _opener(opener) {}

    bool Open(const Mail& mail) override;
    static std::string MakeUrl(const Mail& mail);

private:
    static std::string EscapeUrl(const std::string& text);

    engine::IUrlOpener& _opener;
};

} // namespace KelvUtils::MailService::Impl
