/*
 * Checks how long texts are shortened and split. long_text::preview gives the start of a text and
 * whether anything was left out; long_text::blocks splits a whole text into bounded ranges, which
 * TextBlockList then offers a few at a time. Cuts must not fall inside a character, and links and
 * hashtags must come out of the blocks whole. Sizes count UTF-16 units, so one emoji may take two
 * or more.
 */
#include "test_environment.h"

#include "core/utilities/long_text.h"
#include "core/widget/linkified_text.h"
#include "features/forum/presentation/text_block_list.h"

#include <QSignalSpy>
#include <QTextBoundaryFinder>

using namespace tamsel;

namespace {

// Fills up to exactly `size` UTF-16 units, so the last piece may be cut, even inside a character.
// `piece` must not be empty, or the loop would not end.
QString repeated(const QString &piece, qsizetype size)
{
    QString out;
    while (out.size() < size)
        out += piece;
    out.truncate(size);
    return out;
}

// Whether a cut of `text` at `at` leaves whole characters (a letter with its marks, a
// surrogate pair, an emoji sequence) on both sides.
bool atCharacterBoundary(const QString &text, qsizetype at)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(at);
    return finder.isAtBoundary();
}

// The blocks with the line breaks between them make up the text again.
QString joined(const QString &text, const QList<long_text::Block> &blocks)
{
    QString out;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        // A gap of exactly one unit between two blocks is the line break that was left out, so it
        // is put back. Blocks {0, 5} and {6, 3} get the character at 5 back; {0, 5} and {5, 3}
        // touch and get nothing. Any other gap stays lost, and the comparison with the full text
        // then fails.
        if (i > 0 && blocks.at(i).start == blocks.at(i - 1).start + blocks.at(i - 1).length + 1)
            out += text.at(blocks.at(i).start - 1);
        out += text.mid(blocks.at(i).start, blocks.at(i).length);
    }
    return out;
}

} // namespace

TEST(LongTextPreview, ShortTextsShowWhole)
{
    // The last two rows sit right on the bounds: six lines, and 280 units without a space, are
    // still shown whole.
    for (const QString &text : {QString(), QStringLiteral(" "), QStringLiteral("يوم ٣٠ #تعافي"),
                                QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix"), repeated(QStringLiteral("a"), 280)}) {
        const long_text::Preview preview = long_text::preview(text);
        EXPECT_EQ(preview.text, text);
        EXPECT_FALSE(preview.truncated) << text.toStdString();
    }
}

TEST(LongTextPreview, ALongTextIsCutAtASpaceOrAfterItsLastLine)
{
    struct Case {
        const char *name;
        QString text;
        QString shown;
        bool truncated;
    };
    // The piece is five units long, so 280 units are 56 whole words, and the trimmed preview ends
    // with the last word at 279.
    const QString words = repeated(QStringLiteral("word "), 400);
    // In the last row the link starts at 251 and runs 100 units, past 280, so the preview stops
    // before it at 250. The two rows with false show that dropping only spaces or blank lines does
    // not count as a cut, even though the text shown is shorter.
    const QList<Case> cases = {
        {"at the last space that fits", words, repeated(QStringLiteral("word "), 280).trimmed(), true},
        {"after six lines", QStringLiteral("1\n2\n3\n4\n5\n6\n7"), QStringLiteral("1\n2\n3\n4\n5\n6"), true},
        {"trailing spaces are not a cut", repeated(QStringLiteral("a"), 270) + QString(400, QLatin1Char(' ')),
         repeated(QStringLiteral("a"), 270), false},
        {"blank lines after the sixth are not a cut", QStringLiteral("1\n2\n3\n4\n5\n6\n\n\n"), QStringLiteral("1\n2\n3\n4\n5\n6"), false},
        {"a link is never cut", repeated(QStringLiteral("a"), 250) + QStringLiteral(" https://example.org/") + repeated(QStringLiteral("x"), 80),
         repeated(QStringLiteral("a"), 250), true},
    };
    for (const Case &c : cases) {
        const long_text::Preview preview = long_text::preview(c.text);
        EXPECT_EQ(preview.text, c.shown) << c.name;
        EXPECT_EQ(preview.truncated, c.truncated) << c.name;
    }
}

TEST(LongTextPreview, AWordLongerThanTheBoundIsCutBetweenCharacters)
{
    // Arabic letters with their marks, emoji outside the basic plane and a joined family.
    for (const QString &piece : {QStringLiteral("بِسْمِ"), QStringLiteral("😀"), QStringLiteral("👨‍👩‍👧")}) {
        // The shift moves the bound through the repeated piece one unit at a time. The longest
        // piece, the family, has 8 units, so eight shifts reach each place inside it.
        for (qsizetype shift = 0; shift < 8; ++shift) {
            const QString text = repeated(QStringLiteral("x"), shift) + repeated(piece, 2000);
            const long_text::Preview preview = long_text::preview(text);
            EXPECT_TRUE(preview.truncated);
            EXPECT_LE(preview.text.size(), long_text::kPreviewChars);
            // The lower bound allows for stepping back to the start of a character, but a preview
            // that gave up and came out empty or far too short fails.
            EXPECT_GT(preview.text.size(), long_text::kPreviewChars - 16);
            EXPECT_TRUE(atCharacterBoundary(text, preview.text.size())) << piece.toStdString() << " shift " << shift;
        }
    }
}

TEST(LongTextPreview, AMegabyteReadsOnlyItsStart)
{
    const QString text = repeated(QStringLiteral("يوم نظيف آخر والحمد لله #تعافي https://example.org\n"), 1'000'000);
    const long_text::Preview preview = long_text::preview(text);
    EXPECT_TRUE(preview.truncated);
    EXPECT_LE(preview.text.size(), long_text::kPreviewChars);
    // Text on n lines has n - 1 breaks between them, hence the one less.
    EXPECT_LE(preview.text.count(QLatin1Char('\n')), long_text::kPreviewLines - 1);
}

TEST(LongTextBlocks, BlocksAreBoundedAndMakeUpTheText)
{
    struct Case {
        const char *name;
        QString text;
    };
    const QList<Case> cases = {
        {"paragraphs", repeated(QStringLiteral("اليوم الثلاثون بلا انتكاس.\nEvery morning I write.\n\n"), 50'000)},
        {"one paragraph of words", repeated(QStringLiteral("word #hope https://example.org/a "), 50'000)},
        {"no space at all", repeated(QStringLiteral("بِسْمِ😀👨‍👩‍👧"), 50'000)},
        {"line breaks only", QString(9000, QLatin1Char('\n'))},
    };
    for (const Case &c : cases) {
        const QList<long_text::Block> blocks = long_text::blocks(c.text);
        ASSERT_FALSE(blocks.isEmpty()) << c.name;
        for (const long_text::Block &block : blocks) {
            EXPECT_LE(block.length, long_text::kBlockChars) << c.name;
            // A block starts where the cut before it was made, so checking the starts checks the
            // cuts as well.
            EXPECT_TRUE(atCharacterBoundary(c.text, block.start)) << c.name << " at " << block.start;
        }
        EXPECT_EQ(joined(c.text, blocks), c.text) << c.name;
    }
    EXPECT_TRUE(long_text::blocks(QString()).isEmpty());
    // A block is a start and a length, here the five letters from 0. An empty text has no blocks
    // at all, not one empty block.
    EXPECT_EQ(long_text::blocks(QStringLiteral("short")), (QList<long_text::Block>{{0, 5}}));
}

TEST(LongTextBlocks, ABlockNeverCutsALinkOrAHashtag)
{
    const QString text = repeated(QStringLiteral("read https://example.org/recovery/steps and #keep_going now "), 300'000);
    const QList<LinkifiedText::Link> whole = LinkifiedText::linkify(text).links;
    QList<LinkifiedText::Link> pieces;
    // The blocks are searched for links one by one, each without its neighbours. A link or hashtag
    // split between two blocks would come out shortened or missing, and the list would no longer
    // equal the one from the whole text.
    for (const long_text::Block &block : long_text::blocks(text))
        pieces += LinkifiedText::linkify(text.mid(block.start, block.length)).links;
    EXPECT_EQ(pieces, whole);
}

TEST(TextBlockList, ShowsItsStartAndMoreAsTheReaderNearsTheEnd)
{
    TextBlockList list;
    QSignalSpy counted(&list, &TextBlockList::countChanged);
    list.setText(repeated(QStringLiteral("word "), 1'000'000));
    // The text has to give far more blocks than are shown at first, or the checks on growth would
    // have nothing left to add.
    ASSERT_GT(list.total(), 100);
    EXPECT_EQ(list.rowCount(), TextBlockList::kFirstBlocks);
    EXPECT_FALSE(list.isComplete());
    EXPECT_LE(list.data(list.index(0), list.roleNames().key("block")).toString().size(), long_text::kBlockChars);

    // The argument falls as the reader nears the end: just above kReadAhead nothing is added,
    // while 10 is close enough to add kMoreBlocks rows.
    list.reached(TextBlockList::kReadAhead + 1);
    EXPECT_EQ(list.rowCount(), TextBlockList::kFirstBlocks);
    list.reached(10);
    EXPECT_EQ(list.rowCount(), TextBlockList::kFirstBlocks + TextBlockList::kMoreBlocks);
    // This ends only because reached(0) keeps adding rows until the list is complete. After that,
    // one more call must change nothing.
    while (!list.isComplete())
        list.reached(0);
    EXPECT_EQ(list.rowCount(), list.total());
    list.reached(0);
    EXPECT_EQ(list.rowCount(), list.total());

    // A new text starts over with its own rows, so none of the long text's rows may remain.
    list.setText(QStringLiteral("short"));
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_TRUE(list.isComplete());
    EXPECT_GT(counted.count(), 2);
}
