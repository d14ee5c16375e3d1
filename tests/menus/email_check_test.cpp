// The e-mail check on a table of addresses: the ordinary ones pass, whatever
// their top-level domain; malformed ones fail.
#include "menus/email_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EmailCheck, OrdinaryAddressesPass)
{
    // Covers the edges of what is allowed: one-letter labels and top-level domain, a local part of
    // digits only, an apostrophe, plus and underscore before the @, and hyphens and digits inside
    // a domain label.
    for (const char *address :
         {"player@example.com", "First.Last@Example.COM", "a@b.co", "x@y.z", "name+games@mail.example.org",
          "jo_ann@my-host.net", "o'neil@example.ie", "user@sub.domain.example.travel", "42@example.photography",
          "a.b.c@x-1.example", "USER@EXAMPLE.INFO"})
        EXPECT_TRUE(ov::IsValidEmail(address)) << address;
}

TEST(EmailCheck, MalformedAddressesFail)
{
    // Nearly every entry breaks a single rule, so a failure points at that rule. The final newline
    // catches a pattern whose end anchor also matches just before a line break.
    for (const char *address :
         {"", "plainaddress", "@example.com", "user@", "user@localhost", "two@@example.com", "a@b@example.com",
          "user@example..com", "user@.example.com", "user@example.com.", "user@-example.com", "user@example-.com",
          ".user@example.com", "user.@example.com", "us..er@example.com", "us er@example.com", "user@exa mple.com",
          "user@exam_ple.com", "user\t@example.com", "jos\xE9@example.com", "user@ex\xE4mple.com",
          "user(comment)@example.com", "user@example.com\n"})
        EXPECT_FALSE(ov::IsValidEmail(address)) << address;
}

TEST(EmailCheck, LengthBoundsOfLocalPartAndLabels)
{
    // Each limit is tested as a pair, the longest accepted length and one more: 64 and 65 for the
    // local part, 63 and 64 for a domain label.
    EXPECT_TRUE(ov::IsValidEmail(std::string(64, 'a') + "@example.com"));
    EXPECT_FALSE(ov::IsValidEmail(std::string(65, 'a') + "@example.com"));
    EXPECT_TRUE(ov::IsValidEmail("a@" + std::string(63, 'b') + ".com"));
    EXPECT_FALSE(ov::IsValidEmail("a@" + std::string(64, 'b') + ".com"));
}

} // namespace
