#include "kelvutils/Mail/MailService.h"

#include "engine/platform/system/IUrlOpener.h"
#include "engine/platform/web/UrlEscape.h"

namespace KelvUtils::MailService::Impl {

std::string MailService::EscapeUrl(const std::string& text) {
    // Query escaping writes a space as "+", which mail programs show literally; a real "+" is
    // already "%2B" at this point, so every "+" left is a space.
    std::string escaped = engine::EscapeUrl(text);
    std::string out;
    out.reserve(escaped.size());
    for (const char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

std::string MailService::MakeUrl(const Mail& mail) {
    return "mailto:" + EscapeUrl(mail.Email) + "?subject=" + EscapeUrl(mail.Subject) +
           "&body=" + EscapeUrl(mail.Body);
}

bool MailService::Open(const Mail& mail) { return _opener.OpenUrl(MakeUrl(mail)); }

} // namespace KelvUtils::MailService::Impl
