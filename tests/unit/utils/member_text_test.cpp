/*
 * Checks how a member's text is made to stand beside other text without changing its direction.
 * balanced closes the direction controls a text leaves open and drops closers that match nothing;
 * isolated keeps a name from affecting what follows; paragraph puts a direction mark before the
 * isolated text. The controls are invisible, so expected strings are built from named constants,
 * and one test measures real character positions in a laid-out line.
 */
#include "test_environment.h"

#include "core/utilities/member_text.h"

#include <QTextLayout>

using namespace tamsel;

namespace {

// Two kinds of pairs matter here: embeddings and overrides (kLre, kRle, kLro, kRlo) end with kPdf,
// while isolates (kLri, kFsi) end with kPdi. kLrm and kRlm are single marks and need no closer.
constexpr char16_t kLre = u'\u202A', kRle = u'\u202B', kPdf = u'\u202C', kLro = u'\u202D', kRlo = u'\u202E';
constexpr char16_t kLri = u'\u2066', kFsi = u'\u2068', kPdi = u'\u2069', kLrm = u'\u200E', kRlm = u'\u200F';

QString s(std::initializer_list<QString> parts)
{
    QString out;
    for (const QString &part : parts)
        out += part;
    return out;
}
QString c(char16_t ch) { return QString(QChar(ch)); }

// The on-screen x of each character of `text` laid out as one left-to-right line.
QList<qreal> positions(const QString &text)
{
    // The base direction is set by hand, since it would otherwise follow the text, and the width
    // is far beyond what these short texts need, so they stay on one line.
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    QList<qreal> xs;
    for (int i = 0; i < text.size(); ++i)
        xs.append(line.cursorToX(i));
    return xs;
}

} // namespace

// `name` becomes part of the test's name, so it may hold only letters and digits and must differ
// between the cases.
struct BalanceCase {
    const char *name;
    QString in;
    QString out;
};

class MemberTextBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(MemberTextBalance, ClosesWhatItOpensAndNothingElse)
{
    EXPECT_EQ(member_text::balanced(GetParam().in), GetParam().out);
}

// In overrideEndsWithItsIsolate the kPdi also ends the override inside it, so a kPdf is put in
// just before. In popOutsideAnIsolate the kPdf stands inside the isolate and cannot close the
// override outside; it is dropped, and a new one follows the kPdi.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemberTextBalance,
    ::testing::Values(
        BalanceCase{"plain", QStringLiteral("Day 12, still clean."), QStringLiteral("Day 12, still clean.")},
        BalanceCase{"closedOverride", s({"a", c(kRlo), "b", c(kPdf), "c"}), s({"a", c(kRlo), "b", c(kPdf), "c"})},
        BalanceCase{"openOverride", s({"Pay to ", c(kRlo), "evil.exe"}), s({"Pay to ", c(kRlo), "evil.exe", c(kPdf)})},
        BalanceCase{"openEmbeddings", s({c(kLre), "a", c(kRle), "b"}), s({c(kLre), "a", c(kRle), "b", c(kPdf), c(kPdf)})},
        BalanceCase{"openIsolate", s({c(kLri), "a"}), s({c(kLri), "a", c(kPdi)})},
        BalanceCase{"strayClosers", s({"a", c(kPdf), "b", c(kPdi)}), QStringLiteral("ab")},
        BalanceCase{"overrideEndsWithItsIsolate", s({c(kFsi), c(kLro), "a", c(kPdi), "b"}),
                    s({c(kFsi), c(kLro), "a", c(kPdf), c(kPdi), "b"})},
        BalanceCase{"popOutsideAnIsolate", s({c(kRlo), c(kFsi), "a", c(kPdf), c(kPdi)}),
                    s({c(kRlo), c(kFsi), "a", c(kPdi), c(kPdf)})}),
    [](const auto &info) { return std::string(info.param.name); });

// "Pay to " and a name holding a right-to-left override, then our own text: the override
// reversed every character after it, ours included.
TEST(MemberTextTest, OverrideInAMembersNameReversesTheTextAfterIt)
{
    // The override is left open on purpose, so isolated has to keep it from running on into the
    // text that follows.
    const QString name = s({c(kRlo), "evil"});
    const QString line = QStringLiteral("Pay to ") + member_text::isolated(name) + QStringLiteral(" now.exe");
    const QList<qreal> xs = positions(line);
    const qsizetype tail = line.indexOf(QStringLiteral(" now.exe"));
    // Positions must rise from one character to the next. Starting at tail + 1 keeps both
    // characters of a pair inside our own text.
    for (qsizetype i = tail + 1; i < line.size(); ++i)
        EXPECT_LT(xs[i - 1], xs[i]) << "character " << i << " of our text stands left of the one before it";
}

TEST(MemberTextTest, ParagraphLeadsWithItsOwnFirstStrongDirection)
{
    struct Case {
        QString text;
        char16_t mark;
    };
    // Digits, spaces and punctuation have no strong direction. So "12 days: مرحبا" is decided by
    // the 'd' and "12: مرحبا Hello" by the Arabic word, while "2024." has no strong letter and
    // falls back to left-to-right. In the last row the letters inside the isolate are skipped.
    const Case cases[] = {
        {QStringLiteral("Hello, I made it."), kLrm},
        {QStringLiteral("مرحبا، نجحت."), kRlm},
        {QStringLiteral("12 days: مرحبا"), kLrm},
        {QStringLiteral("12: مرحبا Hello"), kRlm},
        {QStringLiteral("2024."), kLrm},
        {s({c(kLri), "abc", c(kPdi), " مرحبا"}), kRlm},
    };
    for (const Case &k : cases) {
        const QString shown = member_text::paragraph(k.text);
        EXPECT_EQ(shown.front(), QChar(k.mark)) << k.text.toStdString();
        // The whole shown text reads in the direction of its mark.
        EXPECT_EQ(shown.isRightToLeft(), k.mark == kRlm) << k.text.toStdString();
        EXPECT_EQ(shown.mid(1), member_text::isolated(k.text));
    }
}
