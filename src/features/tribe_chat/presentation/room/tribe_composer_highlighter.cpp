/*
 * Draws the mentions of the message field in bold, in the set colour and family, through a syntax
 * highlighter attached to the field's document. For a block of text the inner highlighter takes
 * the composer's draft, finds the mention ranges in it and formats the part that falls inside the
 * block. The outer object holds the document, the composer and the style. A new composer, text or
 * style redraws everything, while a new document gets a new highlighter.
 */
#include "features/tribe_chat/presentation/room/tribe_composer_highlighter.h"

#include "features/tribe_chat/presentation/room/tribe_composer.h"
#include "shared/tribe_chat/mention_markup.h"

#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextDocument>

#include <algorithm>

namespace tamsel {

class TribeComposerHighlighter::Highlighter : public QSyntaxHighlighter {
public:
    // Built with a plain QObject parent, so it has no document until setDocument() attaches one.
    explicit Highlighter(TribeComposerHighlighter &owner) : QSyntaxHighlighter(static_cast<QObject *>(&owner)), m_owner(owner) {}

protected:
    void highlightBlock(const QString &text) override
    {
        const TribeComposer *composer = m_owner.m_composer.data();
        if (!composer)
            return;
        // The field's text is the composer's, one character for one: a mention's place in the
        // draft is its place in the field.
        const int from = currentBlock().position();
        const int to = from + int(text.size());
        QTextCharFormat style;
        style.setFontWeight(QFont::Bold);
        style.setForeground(m_owner.m_color);
        if (!m_owner.m_fontFamily.isEmpty())
            style.setFontFamilies({m_owner.m_fontFamily});
        // Ranges count from the start of the draft, setFormat() from the start of the block, so
        // each range is clipped and shifted. With a block from 10 to 30, a mention from 8 to 14
        // becomes 10 to 14 and formats 4 characters from 0; one that ends before 10 gives start >=
        // end and is skipped.
        for (const mention::Range &range : mention::find(composer->text())) {
            const int start = std::max(range.start, from);
            const int end = std::min(range.end, to);
            if (start < end)
                setFormat(start - from, end - start, style);
        }
    }

private:
    const TribeComposerHighlighter &m_owner;
};

TribeComposerHighlighter::TribeComposerHighlighter(QObject *parent) : QObject(parent) {}

TribeComposerHighlighter::~TribeComposerHighlighter() = default;

void TribeComposerHighlighter::setDocument(QQuickTextDocument *document)
{
    if (document == m_document)
        return;
    m_document = document;
    // Deleting the highlighter detaches it from the former document and nulls the QPointer, so
    // with no new document rehighlight() does nothing.
    delete m_highlighter.data();
    if (document && document->textDocument()) {
        m_highlighter = new Highlighter(*this);
        m_highlighter->setDocument(document->textDocument());
    }
    emit documentChanged();
}

void TribeComposerHighlighter::setComposer(TribeComposer *composer)
{
    if (composer == m_composer)
        return;
    // Without this the former composer's text changes would go on causing redraws.
    disconnect(m_textConnection);
    m_composer = composer;
    // Once the field shows the composer's new text: drawing the formats counts as a change of
    // the field's document, which the field would hand back to the composer as an edit.
    if (composer)
        m_textConnection = connect(composer, &TribeComposer::textChanged, this, &TribeComposerHighlighter::rehighlight,
                                   Qt::QueuedConnection);
    rehighlight();
    emit composerChanged();
}

void TribeComposerHighlighter::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    rehighlight();
    emit styleChanged();
}

void TribeComposerHighlighter::setFontFamily(const QString &family)
{
    if (family == m_fontFamily)
        return;
    m_fontFamily = family;
    rehighlight();
    emit styleChanged();
}

void TribeComposerHighlighter::rehighlight()
{
    if (m_highlighter)
        m_highlighter->rehighlight();
}

} // namespace tamsel
