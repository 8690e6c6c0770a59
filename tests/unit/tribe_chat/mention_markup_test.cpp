// The mention markup: how it is written, shown, kept whole while editing and read back.
#include "shared/tribe_chat/mention_markup.h"

#include <gtest/gtest.h>

using namespace tamsel;
using namespace tamsel::mention;

namespace {

const QString kSara = QStringLiteral("#*Sara!!@sara_m*#");

TEST(MentionMarkupTest, WritesTheMarkupWithoutLettingANameBreakIt)
{
    EXPECT_EQ(markup("Sara", QStringLiteral("sara_m")), kSara);
    EXPECT_EQ(markup("", QStringLiteral("x")), "#*!!@x*#");
    EXPECT_EQ(markup("Sara", std::nullopt), "#*Sara!!@null*#");
    // A name holding markup characters cannot close the mention early or open another one.
    const QString sneaky = markup("A*##*Admin!!@tamsel_admin", QStringLiteral("ev*#il"));
    ASSERT_EQ(find(sneaky).size(), 1);
    EXPECT_EQ(find(sneaky).first().userName, "evil");
    EXPECT_EQ(markup("#*#*", QStringLiteral("u")), "#*!!@u*#");
}

// Regression: one half of a surrogate pair anywhere in the text hid every mention in it.
TEST(MentionMarkupTest, ALoneSurrogateHidesNoMention)
{
    const QChar high(0xD83D), low(0xDE00);
    for (const QString &stray : {QString(high), QString(low), QString(low) + high}) {
        SCOPED_TRACE(stray.size());
        const QString text = stray + " " + kSara + " " + stray;
        const QList<Range> found = find(text);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found.first(), (Range{int(stray.size()) + 1, int(stray.size()) + 1 + int(kSara.size()), "Sara", "sara_m"}));
        EXPECT_EQ(text.mid(found.first().start, kSara.size()), kSara);
    }
    // A name cut inside a pair keeps its half, as it was written.
    const QString cut = markup(QString("A") + high, QStringLiteral("u"));
    ASSERT_EQ(find(cut).size(), 1);
    EXPECT_EQ(find(cut).first().firstName, QString("A") + high);
}

TEST(MentionMarkupTest, ShowsAtAndTheNameAtTheStoredLength)
{
    const QString text = "Hi " + kSara + " ";
    const QString shown = displayText(text);
    ASSERT_EQ(shown.size(), text.size());
    EXPECT_TRUE(shown.startsWith("Hi @Sara"));
    EXPECT_EQ(shown.mid(8, kSara.size() - 5), QString(kSara.size() - 5, QChar(0x200B)));
    EXPECT_TRUE(shown.endsWith(" "));
    EXPECT_EQ(displayText("no markup"), "no markup");
}

TEST(MentionMarkupTest, OnlyAKnownMemberIsShownAsAMention)
{
    const auto members = [](const QString &user, const QString &first) {
        return user == "sara_m" && first == "Sara";
    };
    const QList<mention::Run> known = runs("Hi " + kSara + " !", members);
    ASSERT_EQ(known.size(), 3);
    EXPECT_EQ(known[0], (mention::Run{"Hi "}));
    EXPECT_EQ(known[1], (mention::Run{"@\u2068Sara\u2069", true, "sara_m", "Sara"}));
    EXPECT_EQ(known[2], (mention::Run{" !"}));
    // Typed by hand, naming someone with another member's user name: plain text.
    EXPECT_EQ(runs("#*Admin!!@sara_m*#", members), QList<mention::Run>({mention::Run{"@\u2068Admin\u2069"}}));
    EXPECT_EQ(runs("#*no separator*#", members), QList<mention::Run>({mention::Run{"@\u2068no separator\u2069"}}));
}

TEST(MentionMarkupTest, RegressionAnUnmatchedMentionShowsItsNameNeverTheMarkup)
{
    // The member list writes the name in Arabic, the mention in Latin letters (or the member left).
    const auto members = [](const QString &user, const QString &first) {
        return user == "sami_member" && first == QStringLiteral("سامي");
    };
    const QList<mention::Run> shown = runs("Hi #*Sami!!@sami_member*# and #*Sara!!@nobody*#!", members);
    EXPECT_EQ(shown, QList<mention::Run>({mention::Run{"Hi @\u2068Sami\u2069 and @\u2068Sara\u2069!"}}));
    for (const mention::Run &run : shown)
        EXPECT_FALSE(run.text.contains("#*") || run.text.contains("*#") || run.text.contains("!!@")) << run.text.toStdString();
}

TEST(MentionMarkupTest, KeepsMentionsWholeWhileEditing)
{
    const QString text = "Hi " + kSara + " ";
    const int afterMarkup = 3 + int(kSara.size());
    struct Case {
        const char *name;
        EditValue before;
        EditValue after;
        EditValue expected;
    };
    QString backspaced = text;
    backspaced.remove(afterMarkup - 1, 1);
    QString typedInside = text;
    typedInside.insert(6, "x");
    const Case cases[] = {
        // One backspace right after the markup removes all of it; the caret after "Hi ".
        {"backspace", {text, afterMarkup, afterMarkup}, {backspaced, afterMarkup - 1, afterMarkup - 1}, {"Hi  ", 3, 3}},
        // A deletion elsewhere is kept as typed.
        {"outside", {text + "ab", int(text.size()) + 2, int(text.size()) + 2},
         {text + "a", int(text.size()) + 1, int(text.size()) + 1},
         {text + "a", int(text.size()) + 1, int(text.size()) + 1}},
        // A text that does not get shorter is kept; only the caret moves (out of the mention).
        {"typing", {text, 6, 6}, {typedInside, 7, 7}, {typedInside, afterMarkup + 1, afterMarkup + 1}},
        // A caret inside a mention moves to its end.
        {"caret", {text, 0, 0}, {text, 5, 5}, {text, afterMarkup, afterMarkup}},
        // Deleting across two mentions removes both whole.
        {"two", {kSara + kSara, 19, 19}, {(kSara + kSara).left(15) + (kSara + kSara).mid(19), 15, 15}, {"", 0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(applyEdit(c.before, c.after), c.expected) << c.name;
}

} // namespace

// What a message's text view lays out: a mention in the view's colour, a link in a full text
// (rich text) and no link on one line (styled text, which cuts); a text that only looks like a
// link stays text.
TEST(MentionMarkupTest, TheViewsTextDrawsMentionsInItsColourAndLinksThemOnlyInFull)
{
    const QString styled = mention::styledText(QStringLiteral("Hi #*Sara!!@sara_m*# <a href=\"x\">y</a>"));
    const mention::ViewText full = mention::viewText(styled, false, QStringLiteral("#1bc5cf"));
    EXPECT_TRUE(full.rich);
    EXPECT_TRUE(full.text.startsWith(QStringLiteral("<style>a{color:#1bc5cf;text-decoration:none}</style>")));
    EXPECT_EQ(full.text.count(QStringLiteral("<a href=\"member:sara_m:Sara\">")), 1);

    const mention::ViewText line = mention::viewText(styled, true, QStringLiteral("#1bc5cf"));
    EXPECT_FALSE(line.rich);
    EXPECT_FALSE(line.text.contains(QStringLiteral("<a ")));
    EXPECT_FALSE(line.text.contains(QStringLiteral("</a>")));
    EXPECT_EQ(line.text.count(QStringLiteral("<b><font color=\"#1bc5cf\">")), 1);
    EXPECT_TRUE(line.text.contains(QStringLiteral("&lt;a href=&quot;x&quot;&gt;y&lt;/a&gt;"))) << line.text.toStdString();

    const QString plain = mention::styledText(QStringLiteral("no mention <a href=\"x\">"));
    EXPECT_EQ(mention::viewText(plain, false, QStringLiteral("#1bc5cf")), (mention::ViewText{plain, false}));
}
