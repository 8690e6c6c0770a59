/*
 * Runs tables of texts and expected verdicts through the link, email and mobile number checks,
 * naming the text of any row that fails.
 */
#include "test_environment.h"

#include "core/utilities/app_form_validator.h"

using namespace tamsel;

TEST(AppFormValidator, Links)
{
    const std::pair<const char *, bool> cases[] = {
        {"https://tamsel.app/posts/12?x=1#top", true},
        {"http://a.b", true},
        {"  tamsel.app  ", true}, // trimmed; the scheme is optional
        {"sub.domain-x.co_uk/path/", true},
        {"localhost", false},     // needs a dot
        {"ftp://tamsel.app", false},
        {"https://tamsel.app/a b", false},
        {"https://tamsel..app", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto &[text, valid] : cases)
        EXPECT_EQ(AppFormValidator::isLinkValid(text), valid) << text;
}

TEST(AppFormValidator, EmailsAndMobileNumbers)
{
    // The last part of the domain decides several rows: "io" and "com" pass, one letter or eight
    // do not. Outer spaces are forgiven, inner spaces and line breaks are not.
    const std::pair<const char *, bool> emails[] = {
        {"user.name-1@mail.example.com", true}, {" a_b@x.io ", true}, {"a@b.c", false},
        {"a@b.abcdefgh", false},                {"a b@x.io", false},  {"a@x.io\nb", false},
        {"", false},
    };
    for (const auto &[text, valid] : emails)
        EXPECT_EQ(AppFormValidator::isEmailValid(text), valid) << text;

    // Unlike emails, numbers are not trimmed. Ten digits starting with 1 pass, as do eleven
    // starting with 01; 0101234567 has the zero but is one digit short.
    const std::pair<const char *, bool> numbers[] = {
        {"01012345678", true}, {"1012345678", true},  {"+201012345678", false}, {"010 1234 5678", false},
        {"0101234567", false}, {"21012345678", false}, {" 1012345678", false},  {"1012345678\n", false},
    };
    for (const auto &[text, valid] : numbers)
        EXPECT_EQ(AppFormValidator::isValidMobileNumber(text), valid) << text;
}
