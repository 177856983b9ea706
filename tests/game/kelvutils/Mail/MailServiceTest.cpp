/*
 * Checks that MailService turns a mail into one mailto URL and passes it to the opener it was
 * given. The opener here records URLs instead of starting a mail program, so the exact text can be
 * compared.
 */
#include <gtest/gtest.h>

#include "engine/platform/system/IUrlOpener.h"
#include "kelvutils/Mail/MailService.h"

using KelvUtils::MailService::Mail;
using KelvUtils::MailService::Impl::MailService;

namespace {

struct RecordingOpener final : engine::IUrlOpener {
    std::vector<std::string> Urls;
    bool OpenUrl(const std::string& url) override {
        // Refusing unopenable text makes the tests check the URL's form as well as its escaping.
        if (!engine::IsOpenableUrl(url)) throw std::invalid_argument("not a URL");
        Urls.push_back(url);
        return true;
    }
};

TEST(MailServiceTest, EscapesEveryPartWithSpacesAsPercent20) {
    RecordingOpener opener;
    MailService service(opener);

    ASSERT_TRUE(service.Open({.Email = "me+games@example.org", .Subject = "Hello there",
                              .Body = "1 + 1 = 2 & more?\n\xC3\xA9"}));

    ASSERT_EQ(opener.Urls.size(), 1u);
    // A literal plus becomes %2B and a line break %0A. The last letter is two UTF-8 bytes, each
    // escaped on its own.
    EXPECT_EQ(opener.Urls[0], "mailto:me%2Bgames%40example.org?subject=Hello%20there"
                              "&body=1%20%2B%201%20%3D%202%20%26%20more%3F%0A%C3%A9");
}

TEST(MailServiceTest, EmptyMailStillMakesAnOpenableUrl) {
    RecordingOpener opener;
    MailService service(opener);
    EXPECT_TRUE(service.Open({}));
    EXPECT_EQ(opener.Urls.at(0), "mailto:?subject=&body=");
}

} // namespace
