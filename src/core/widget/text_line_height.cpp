/*
 * Keeps the paragraphs of a text document at one proportional line height by writing it into their
 * block formats. Setting a document or a new height goes over the whole text, and after that each
 * edit reported by the document goes over just the blocks it touched.
 */
#include "core/widget/text_line_height.h"

#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace tamsel {

TextLineHeight::TextLineHeight(QObject *parent)
    : QObject(parent)
{
}

TextLineHeight::~TextLineHeight() = default;

void TextLineHeight::setDocument(QQuickTextDocument *document)
{
    if (m_document == document)
        return;
    // Otherwise edits in the former document would keep calling apply() with positions that mean
    // nothing in the new one.
    disconnect(m_changes);
    m_document = document;
    if (QTextDocument *doc = textDocument()) {
        m_changes = connect(doc, &QTextDocument::contentsChange, this,
                            [this](int from, int, int added) { apply(from, added); });
        apply(0, doc->characterCount());
    }
    emit documentChanged();
}

void TextLineHeight::setLineHeight(qreal lineHeight)
{
    if (qFuzzyCompare(m_lineHeight, lineHeight))
        return;
    m_lineHeight = lineHeight;
    if (QTextDocument *doc = textDocument())
        apply(0, doc->characterCount());
    emit lineHeightChanged();
}

QTextDocument *TextLineHeight::textDocument() const
{
    return m_document ? m_document->textDocument() : nullptr;
}

// Gives the blocks from `from` to `from + length` the line height they lack; a change of
// format made here comes back as a change of contents, which finds nothing more to do.
void TextLineHeight::apply(int from, int length)
{
    QTextDocument *doc = textDocument();
    if (!doc || m_applying)
        return;
    // Merging a format can raise contentsChange again from inside the loop; the flag makes that
    // nested call return at once.
    m_applying = true;
    // Qt takes proportional heights in percent, so 1.5 becomes 150.
    const qreal percent = m_lineHeight * 100.0;
    QTextBlock block = doc->findBlock(from);
    // A position past the text gives an invalid block, and the loop then runs to the document's
    // end.
    const QTextBlock last = doc->findBlock(qMax(from, from + length));
    while (block.isValid()) {
        const QTextBlockFormat format = block.blockFormat();
        if (format.lineHeightType() != QTextBlockFormat::ProportionalHeight || !qFuzzyCompare(format.lineHeight(), percent)) {
            QTextBlockFormat spaced;
            spaced.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
            QTextCursor cursor(block);
            // Joins the edit that brought the text, so one undo takes back both.
            cursor.joinPreviousEditBlock();
            cursor.mergeBlockFormat(spaced);
            cursor.endEditBlock();
        }
        if (block == last)
            break;
        block = block.next();
    }
    m_applying = false;
}

} // namespace tamsel
