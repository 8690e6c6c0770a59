/*
 * Compares the exact text the HTML filter returns for small pieces of markup, then checks what Qt
 * makes of it. The expectations are whole strings, so they pin tag order, quoting and escaping as
 * well as what is dropped. Table rows carry a name that is printed when one fails. The nesting
 * cases take their limit from HtmlFilter. The direction cases load the result into a
 * QTextDocument, because a block has a direction only once Qt has parsed the markup.
 */
#include "core/utilities/html_filter.h"
#include "core/widget/safe_html.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace tamsel;

TEST(SafeHtml, KeepsOnlyHarmlessMarkup)
{
    struct Row { const char *name; QString html; QString expected; };
    // A mis-nested close shuts everything opened since its partner: in "<b><i>x</b>y</i>" the </b>
    // first closes i, then b, so y falls outside and the late </i> finds nothing open and goes. An
    // ampersand stays only where it starts a reference such as &amp; or &#1575;, otherwise it is
    // escaped, as in &bogus.
    const Row rows[] = {
        {"formatting stays", "<h2>Title</h2><p>Press <b>Start</b>.</p><ul><li>One</li></ul>",
         "<h2>Title</h2><p>Press <b>Start</b>.</p><ul><li>One</li></ul>"},
        {"attributes go", "<p style=\"color:red\" onclick=\"x()\">Hi</p>", "<p>Hi</p>"},
        {"scripts go with their content", "a<script>alert(1)</script>b<SCRIPT src=x></SCRIPT>c", "abc"},
        {"an unclosed script drops the rest", "a<script>alert(1)", "a"},
        {"styles and frames go", "<style>p{}</style><iframe src=\"http://x\">t</iframe>ok", "ok"},
        {"pictures go", "<p><img src=\"http://tracker.test/x.png\">text</p>", "<p>text</p>"},
        {"local pictures go too", "<img src=\"file:///etc/passwd\"/>", ""},
        {"unknown tags keep their text", "<font color=red>red</font> <blink>x</blink>", "red x"},
        {"web links keep the address", "<a href=\"https://tamsel.test/a?b=1&amp;c=2\" target=_blank>go</a>",
         "<a href=\"https://tamsel.test/a?b=1&amp;c=2\">go</a>"},
        {"other links lose it", "<a href=\"javascript:alert(1)\">x</a><a href='file:///x'>y</a>", "<a>x</a><a>y</a>"},
        {"comments go", "a<!-- <script>x</script> -->b<!DOCTYPE html>c", "abc"},
        {"stray markup characters become text", "1 < 2 & 3 > 2 &amp; &#1575; &bogus", "1 &lt; 2 &amp; 3 &gt; 2 &amp; &#1575; &amp;bogus"},
        {"open tags are closed", "<p><b>bold", "<p><b>bold</b></p>"},
        {"a close without open is ignored", "</b>x</p>", "x"},
        {"mis-nested tags close inside out", "<b><i>x</b>y</i>", "<b><i>x</i></b>y"},
        {"line breaks", "a<br>b<br/>c<hr />", "a<br>b<br>c<hr>"},
        {"empty", "", ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(SafeHtml::toRichText(row.html), row.expected) << row.name;
}

TEST(SafeHtml, QuotedGreaterThanStaysInsideTheTag)
{
    // A tag ends at the first '>' outside quotes, so the one in the title does not cut the tag
    // short and leave its rest behind as text.
    EXPECT_EQ(SafeHtml::toRichText("<a title=\"a>b\" href=\"http://x.test\">l</a>"), "<a href=\"http://x.test\">l</a>");
    // No space separates the two attributes: the href must end at its closing quote, and the
    // handler that follows must still be dropped.
    EXPECT_EQ(SafeHtml::toRichText("<a href=\"http://x.test/\"onmouseover=\"x\">l</a>"), "<a href=\"http://x.test/\">l</a>");
}

TEST(SafeHtml, NestingIsBoundedAndHostileTextStaysWellFormed)
{
    // Read from the filter, so the expectations follow a change of the limit.
    const int depth = HtmlFilter::kMaxDepth;
    // Deeper tags go, their text stays, and every kept tag is closed.
    const QString deep = SafeHtml::toRichText(QString("<b>").repeated(depth + 20) + "x");
    EXPECT_EQ(deep, QString("<b>").repeated(depth) + "x" + QString("</b>").repeated(depth));

    // Regression: a self-closing tag at the limit was written as a pair one level deeper.
    const QString selfClosing = SafeHtml::toRichText(QString("<b>").repeated(depth) + "<i/>x");
    // With the limit already reached, <i/> must leave neither an opening nor a closing tag.
    EXPECT_EQ(selfClosing, QString("<b>").repeated(depth) + "x" + QString("</b>").repeated(depth));

    // A quote that hides a '>' from one tag does not hide it from the next.
    EXPECT_EQ(SafeHtml::toRichText("<a \" <b>x</b> \""), "&lt;a \" <b>x</b> \"");
    // The final "<a" has no '>' at all, so it is text and its '<' is escaped.
    EXPECT_EQ(SafeHtml::toRichText("<p title='a>b'>t</p><a"), "<p>t</p>&lt;a");

    // Hostile shapes that took seconds each: the result is still the filtered text.
    const QString nested = SafeHtml::toRichText(QString("<b>").repeated(40000) + QString("</i>").repeated(40000));
    // The </i> tags match nothing open and vanish; the closing </b> tags come from the end of the
    // input.
    EXPECT_EQ(nested, QString("<b>").repeated(depth) + QString("</b>").repeated(depth));
    // Each '<' looks for a '>' that never comes. Scanning the rest of the text again for each of
    // them would make the work grow with the square of the length.
    EXPECT_EQ(SafeHtml::toRichText(QString("<a").repeated(40000)), QString("&lt;a").repeated(40000));
    EXPECT_EQ(SafeHtml::toRichText(QString("<a \"").repeated(20000)), QString("&lt;a \"").repeated(20000));
}

// Pieces are plain text: they are escaped, a newline becomes <br>, and a highlighted piece is
// wrapped in <b>, with a font colour inside when the colour is valid. Spaces at the edges of a
// piece are kept.
TEST(SafeHtml, HighlightPiecesEscapesOurTextAndEmphasisesOnlyTheMarkedPieces)
{
    const auto piece = [](const QString &text, bool highlighted = false) {
        return QVariantMap{{"text", text}, {"highlighted", highlighted}};
    };
    EXPECT_EQ(SafeHtml::highlightPieces({piece("You won"), piece(" 1XP ", true), piece("today\nagain")},
                                        QColor("#1bc5cf")),
              "You won<b><font color=\"#1bc5cf\"> 1XP </font></b>today<br>again");
    EXPECT_EQ(SafeHtml::highlightPieces({piece("a <i>&</i>"), piece("<b>", true)}, QColor()),
              "a &lt;i&gt;&amp;&lt;/i&gt;<b>&lt;b&gt;</b>")
        << "markup in a piece stays text; an invalid colour leaves the bold alone";
    // No pieces give an empty string, without an empty wrapper, even though the colour is valid.
    EXPECT_EQ(SafeHtml::highlightPieces({}, QColor("red")), "");
}

// An Arabic article whose list item starts with an English word drew that item's bullet on
// the left: every block took the direction of its own first word.
TEST(SafeHtml, ListItemStartingInAnotherScriptKeepsTheTextsDirection)
{
    struct Row { const char *name; QString html; Qt::LayoutDirection direction; };
    // One direction holds for the whole text, set by its first letter with a direction. In the
    // last row the Latin letters of the tag and of "&amp;" must not count, and "12" decides
    // nothing, so the Arabic word makes even the item "OK" right-to-left.
    const Row rows[] = {
        {"arabic text, english item", QString::fromUtf8("<p>مقدمة</p><ul><li>Netflix ليس صديقك</li><li>نص</li></ul>"), Qt::RightToLeft},
        {"english text, arabic item", QString::fromUtf8("<h2>Intro</h2><ol><li>مرحبا means hello</li></ol>"), Qt::LeftToRight},
        {"led by markup and references", QString::fromUtf8("<p><b>&amp; 12 </b>مرحبا</p><ul><li>OK</li></ul>"), Qt::RightToLeft},
    };
    for (const Row &row : rows) {
        QTextDocument document;
        document.setHtml(SafeHtml::toDirectedRichText(row.html));
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.text().isEmpty())
                continue;
            // textDirection() uses the direction set on the block and falls back to the block's
            // own text, so a lost dir attribute would show at the item that starts with the other
            // script.
            EXPECT_EQ(block.textDirection(), row.direction) << row.name << ": " << block.text().toStdString();
        }
    }
    // The wrapper is written for left-to-right text too.
    EXPECT_EQ(SafeHtml::toDirectedRichText("<p>Hi</p>"), "<div dir=\"ltr\"><p>Hi</p></div>");
}
