/*
 * Checks how plain text becomes HTML with links, and a few text and tap rules of the widget kit. A
 * table of cases runs through the static linkify, comparing both the HTML and the list of targets,
 * so that escaping in one cannot hide an error in the other. The object tests then cover the
 * anchor colour, the link list given to QML-style callers as maps, and the switch that turns
 * hashtags off.
 */
#include "core/widget/linkified_text.h"
#include "core/widget/widget_kit.h"
#include "support/session_language.h"

#include <gtest/gtest.h>

using namespace tamsel;

namespace {
// Adds the span linkify puts around its result, so the table holds just the part that varies. The
// pre-wrap style keeps the text's own spaces and line breaks in HTML.
QString wrap(const QString &body)
{
    return QStringLiteral("<span style=\"white-space: pre-wrap\">") + body + QStringLiteral("</span>");
}
} // namespace

struct LinkCase {
    // Shown as the test's name once its other characters are replaced, so two names must not
    // become equal.
    const char *name;
    QString text;
    QString html; // inside the wrapping span
    // Expected targets in text order, unescaped: the address that reads &amp; in the HTML has a
    // plain & here.
    QStringList hrefs;
};

class LinkifyTable : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkifyTable, EscapesAndLinks)
{
    const LinkCase &c = GetParam();
    const auto result = LinkifiedText::linkify(c.text);
    EXPECT_EQ(result.html, wrap(c.html));
    QStringList hrefs;
    for (const auto &link : result.links)
        hrefs << link.href;
    EXPECT_EQ(hrefs, c.hrefs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkifyTable,
    ::testing::Values(
        LinkCase{"markup", QStringLiteral("<b>hi</b> & \"you\" it's"),
                 QStringLiteral("&lt;b&gt;hi&lt;/b&gt; &amp; &quot;you&quot; it&#39;s"), {}},
        LinkCase{"https", QStringLiteral("see https://example.com/a?x=1&y=2."),
                 QStringLiteral("see <a href=\"https://example.com/a?x=1&amp;y=2\">example.com/a?x=1&amp;y=2</a>."),
                 {QStringLiteral("https://example.com/a?x=1&y=2")}},
        LinkCase{"http and www", QStringLiteral("http://a.org and www.b.com"),
                 QStringLiteral("<a href=\"http://a.org\">a.org</a> and <a href=\"https://www.b.com\">www.b.com</a>"),
                 {QStringLiteral("http://a.org"), QStringLiteral("https://www.b.com")}},
        LinkCase{"quote cannot leave the attribute", QStringLiteral("https://x.com/\"onmouseover=alert(1)"),
                 QStringLiteral("<a href=\"https://x.com/\">x.com/</a>&quot;onmouseover=alert(1)"),
                 {QStringLiteral("https://x.com/")}},
        LinkCase{"javascript is not linked", QStringLiteral("javascript:alert(1) <script>"),
                 QStringLiteral("javascript:alert(1) &lt;script&gt;"), {}},
        LinkCase{"hashtags", QStringLiteral("#وعد_اليوم and #day1 but not a#b"),
                 QStringLiteral("<a href=\"hashtag:%D9%88%D8%B9%D8%AF_%D8%A7%D9%84%D9%8A%D9%88%D9%85\">#وعد_اليوم</a>"
                                " and <a href=\"hashtag:day1\">#day1</a> but not a#b"),
                 {QStringLiteral("hashtag:%D9%88%D8%B9%D8%AF_%D8%A7%D9%84%D9%8A%D9%88%D9%85"),
                  QStringLiteral("hashtag:day1")}},
        LinkCase{"e-mail", QStringLiteral("write to help@tamsel.app."),
                 QStringLiteral("write to <a href=\"mailto:help@tamsel.app\">help@tamsel.app</a>."),
                 {QStringLiteral("mailto:help@tamsel.app")}},
        LinkCase{"fragment stays in the address", QStringLiteral("https://a.com/#top"),
                 QStringLiteral("<a href=\"https://a.com/#top\">a.com/#top</a>"), {QStringLiteral("https://a.com/#top")}}),
    [](const auto &info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "http and
        // www" becomes "http_and_www". The cast to unsigned char matters because isalnum is
        // undefined for negative char values.
        std::string n = info.param.name;
        for (char &ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(LinkifiedTextObject, ColoursAnchorsWhenAsked)
{
    // The colour is written as lower-case #rrggbb in each anchor's style; without a colour
    // argument the anchors carry no style, as the table shows.
    EXPECT_EQ(LinkifiedText::linkify(QStringLiteral("#a"), QColor::fromRgb(0x1BC5CF)).html,
              wrap(QStringLiteral("<a href=\"hashtag:a\" style=\"color:#1bc5cf\">#a</a>")));
}

TEST(LinkifiedTextObject, ExposesLinksAndHashtags)
{
    LinkifiedText text;
    text.setText(QStringLiteral("#صبر https://tamsel.app"));
    const QVariantList links = text.links();
    // Fatal on a wrong count, because the lines below index into the list.
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].toMap().value(QStringLiteral("kind")).toString(), QStringLiteral("hashtag"));
    // The target is percent-encoded, so hashtagOf has to decode it to give back the Arabic word.
    EXPECT_EQ(LinkifiedText::hashtagOf(links[0].toMap().value(QStringLiteral("href")).toString()), QStringLiteral("صبر"));
    // Any target that isn't a hashtag, such as a web address, gives an empty string.
    EXPECT_EQ(LinkifiedText::hashtagOf(QStringLiteral("https://tamsel.app")), QString());

    // Without hashtags (the kit's text with links), a tag stays in the text as it stands.
    text.setHashtags(false);
    // Changing the switch rebuilds the result without setting the text again; the address is now
    // the first and sole link.
    ASSERT_EQ(text.links().size(), 1);
    EXPECT_EQ(text.links()[0].toMap().value(QStringLiteral("kind")).toString(), QStringLiteral("url"));
    EXPECT_TRUE(text.html().contains(QStringLiteral("#صبر")));
    EXPECT_FALSE(text.html().contains(QStringLiteral("hashtag:")));
}

TEST(WidgetRules, FormFieldBadgeAndButton)
{
    // An empty value gives the error unless the second argument is true. A single space already
    // counts as a value, so nothing is trimmed.
    EXPECT_EQ(WidgetKit::requiredFieldError(QString(), false), QStringLiteral("Required Field"));
    EXPECT_EQ(WidgetKit::requiredFieldError(QString(), true), QString());
    EXPECT_EQ(WidgetKit::requiredFieldError(QStringLiteral(" "), false), QString());

    const QString ar = QStringLiteral("ar");
    const QString en = QStringLiteral("en");
    // In Arabic the first argument chooses between the two forms of the word. With the second
    // argument true the given title is used as it is, so an empty one gives an empty badge.
    EXPECT_EQ(WidgetKit::adminBadgeTitle(true, false, {}, ar), QStringLiteral("مشرف"));
    EXPECT_EQ(WidgetKit::adminBadgeTitle(false, false, {}, ar), QStringLiteral("مشرفة"));
    EXPECT_EQ(WidgetKit::adminBadgeTitle(false, true, {}, ar), QString());
    {
        // The language object lives just for this block. Both values of the first argument give
        // the same English word, and a custom title replaces it.
        const test::SessionLanguage english("en");
        EXPECT_EQ(WidgetKit::adminBadgeTitle(false, false, {}, en), QStringLiteral("Admin"));
        EXPECT_EQ(WidgetKit::adminBadgeTitle(true, false, {}, en), QStringLiteral("Admin"));
        EXPECT_EQ(WidgetKit::adminBadgeTitle(true, true, QStringLiteral("Mentor"), en), QStringLiteral("Mentor"));
    }

    // A tap is refused when both arguments are true and when both are false.
    EXPECT_FALSE(WidgetKit::buttonAcceptsTap(true, true));
    EXPECT_FALSE(WidgetKit::buttonAcceptsTap(false, false));
}
