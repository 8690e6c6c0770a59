/*
 * Rewrites text so that its bidirectional controls pair up within it. Balancer walks the
 * characters and keeps a stack of pending closers in m_open, which carries over from one take to
 * the next until close empties it. balanced runs both steps on a single text, and isolated and
 * paragraph wrap a result of that kind. The two-argument paragraph reads the direction from the
 * original text but wraps the shown form as given, so callers must pass a form that is balanced
 * already.
 */
#include "core/utilities/member_text.h"

#include "core/theme/app_fonts.h"

namespace tamsel::member_text {

namespace {

constexpr char16_t kLeftToRightMark = u'\u200E';
constexpr char16_t kRightToLeftMark = u'\u200F';
constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';
constexpr char16_t kPopDirectionalFormatting = u'\u202C';

} // namespace

bool startsRightToLeft(QStringView text)
{
    return text.isRightToLeft();
}

QString Balancer::take(QStringView segment)
{
    // An isolate closes every embedding opened inside it, as the bidirectional algorithm does.
    QString out;
    out.reserve(segment.size() + 2);
    for (const QChar c : segment) {
        switch (c.direction()) {
        case QChar::DirLRE:
        case QChar::DirRLE:
        case QChar::DirLRO:
        case QChar::DirRLO:
            m_open.append(kPopDirectionalFormatting);
            out.append(c);
            break;
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            m_open.append(kPopDirectionalIsolate);
            out.append(c);
            break;
        case QChar::DirPDF:
            // A closer counts only while an embedding or override is innermost. With an isolate on
            // top, or nothing open, it is dropped.
            if (!m_open.isEmpty() && m_open.back() == kPopDirectionalFormatting) {
                m_open.chop(1);
                out.append(c);
            }
            break;
        case QChar::DirPDI: {
            // The isolate may lie under embeddings opened after it. With RLI, LRE and RLE open, a
            // PDI first writes two PDFs and then itself, which leaves the stack empty.
            const qsizetype isolate = m_open.lastIndexOf(kPopDirectionalIsolate);
            if (isolate >= 0) {
                // Embeddings left open inside the isolate end with it.
                for (qsizetype i = m_open.size() - 1; i > isolate; --i)
                    out.append(m_open.at(i));
                m_open.truncate(isolate);
                out.append(c);
            }
            break;
        }
        default:
            // Drawn as the application's fonts draw emoji (drawnText).
            if (c != kEmojiPresentationSelector)
                out.append(c);
        }
    }
    return out;
}

QString Balancer::close()
{
    QString out;
    for (qsizetype i = m_open.size() - 1; i >= 0; --i)
        out.append(m_open.at(i));
    // Emptying the stack lets the same balancer start on another text.
    m_open.clear();
    return out;
}

QString balanced(QStringView text)
{
    Balancer balancer;
    QString out = balancer.take(text);
    return out + balancer.close();
}

QString isolated(QStringView text)
{
    if (text.isEmpty())
        return {};
    return kFirstStrongIsolate + balanced(text) + kPopDirectionalIsolate;
}

QString paragraph(QStringView text)
{
    return paragraph(text, balanced(text));
}

QString paragraph(QStringView text, QStringView shown)
{
    if (shown.isEmpty())
        return {};
    QString out;
    // The three extra units are the mark and the two ends of the isolate.
    out.reserve(shown.size() + 3);
    out.append(startsRightToLeft(text) ? kRightToLeftMark : kLeftToRightMark);
    out.append(kFirstStrongIsolate);
    out.append(shown);
    out.append(kPopDirectionalIsolate);
    return out;
}

} // namespace tamsel::member_text
