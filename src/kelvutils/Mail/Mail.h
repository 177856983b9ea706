#pragma once
#include <string>

namespace KelvUtils::MailService {

struct Mail {
    std::string Email;
    std::string Subject;
    std::string Body;
};

class IMailService {
public:
    virtual ~IMailService() = default;
    // Opens the device's mail program on a new message. Answers whether it could be started.
    virtual bool Open(const Mail& mail) = 0;
};

} // namespace KelvUtils::MailService
