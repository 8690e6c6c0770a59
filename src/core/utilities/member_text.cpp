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

QString balanced(QStringView text)
{
    // What is open, innermost last: an isolate closes every embedding opened inside it, as
    // the bidirectional algorithm does.
    QString open;
    QString out;
    out.reserve(text.size() + 2);
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirLRE:
        case QChar::DirRLE:
        case QChar::DirLRO:
        case QChar::DirRLO:
            open.append(kPopDirectionalFormatting);
            out.append(c);
            break;
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            open.append(kPopDirectionalIsolate);
            out.append(c);
            break;
        case QChar::DirPDF:
            if (!open.isEmpty() && open.back() == kPopDirectionalFormatting) {
                open.chop(1);
                out.append(c);
            }
            break;
        case QChar::DirPDI: {
            const qsizetype isolate = open.lastIndexOf(kPopDirectionalIsolate);
            if (isolate >= 0) {
                // Embeddings left open inside the isolate end with it.
                for (qsizetype i = open.size() - 1; i > isolate; --i)
                    out.append(open.at(i));
                open.truncate(isolate);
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
    for (qsizetype i = open.size() - 1; i >= 0; --i)
        out.append(open.at(i));
    return out;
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
    out.reserve(shown.size() + 3);
    out.append(startsRightToLeft(text) ? kRightToLeftMark : kLeftToRightMark);
    out.append(kFirstStrongIsolate);
    out.append(shown);
    out.append(kPopDirectionalIsolate);
    return out;
}

} // namespace tamsel::member_text
