#include "shared/tribe_chat/mention_markup.h"

#include "core/utilities/member_text.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace tamsel::mention {

namespace {

const QString kOpen = QStringLiteral("#*");
const QString kClose = QStringLiteral("*#");
const QString kSeparator = QStringLiteral("!!@");
constexpr QChar kZeroWidthSpace(0x200B);

const QRegularExpression &pattern()
{
    static const QRegularExpression re(QStringLiteral(R"(#\*(.*?)\*#)"));
    return re;
}

// Leaves out every markup sequence, until none is left (removing one may join two halves).
QString withoutMarkup(QString name)
{
    for (;;) {
        const qsizetype before = name.size();
        name.remove(kOpen);
        name.remove(kClose);
        name.remove(kSeparator);
        name.remove(QLatin1Char('\n'));
        if (name.size() == before)
            return name;
    }
}

// The text with each lone surrogate as U+FFFD: one UTF-16 unit for one, so positions stay.
// The pattern refuses a text that is not valid UTF-16 as a whole, so one stray half of a
// pair anywhere would hide every mention.
QString withValidSurrogates(const QString &text)
{
    QString valid = text;
    for (qsizetype i = 0; i < valid.size(); ++i) {
        const QChar c = valid.at(i);
        if (c.isHighSurrogate() && i + 1 < valid.size() && valid.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            valid[i] = QChar::ReplacementCharacter;
    }
    return valid;
}

bool isDirectionControl(QChar c)
{
    switch (c.direction()) {
    case QChar::DirLRE:
    case QChar::DirRLE:
    case QChar::DirLRO:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

// "@" and the first name of a mention (up to a "!!", as the field shows it), the name another
// member's text within the message.
QString mentionShown(const QString &firstName)
{
    const qsizetype bang = firstName.indexOf(QLatin1String("!!"));
    return QStringLiteral("@") + member_text::isolated(bang >= 0 ? firstName.left(bang) : firstName);
}

} // namespace

QString markup(const QString &firstName, const std::optional<QString> &userName)
{
    const QString user = userName ? withoutMarkup(*userName) : QStringLiteral("null");
    return kOpen + withoutMarkup(firstName) + kSeparator + user + kClose;
}

QList<Range> find(const QString &text)
{
    QList<Range> ranges;
    auto it = pattern().globalMatch(withValidSurrogates(text));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        Range r;
        r.start = int(m.capturedStart(0));
        r.end = int(m.capturedEnd(0));
        const QString inner = text.mid(m.capturedStart(1), m.capturedLength(1));
        const qsizetype sep = inner.indexOf(kSeparator);
        if (sep >= 0) {
            r.firstName = inner.left(sep);
            r.userName = inner.mid(sep + kSeparator.size());
        } else {
            r.firstName = inner;
        }
        ranges.append(r);
    }
    return ranges;
}

QString displayText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    int last = 0;
    for (const Range &r : find(text)) {
        shown += QStringView(text).mid(last, r.start - last);
        // The part before the first "!!", with the opening as "@" and the closing as a space.
        const QString match = text.mid(r.start, r.end - r.start);
        const qsizetype bang = match.indexOf(QLatin1String("!!"));
        QString part = bang >= 0 ? match.left(bang) : match;
        part.replace(kOpen, QStringLiteral("@"));
        part.replace(kClose, QStringLiteral(" "));
        for (QChar &c : part) {
            if (isDirectionControl(c))
                c = kZeroWidthSpace;
        }
        const int length = r.end - r.start;
        if (part.size() > length)
            part.truncate(length);
        while (part.size() < length)
            part += kZeroWidthSpace;
        shown += part;
        last = r.end;
    }
    shown += QStringView(text).mid(last);
    return shown;
}

QList<Run> runs(const QString &text, const MemberCheck &isMember)
{
    QList<Run> out;
    auto appendText = [&out](const QString &piece) {
        if (piece.isEmpty())
            return;
        if (!out.isEmpty() && !out.last().isMention)
            out.last().text += piece;
        else
            out.append(Run{piece});
    };
    int last = 0;
    for (const Range &r : find(text)) {
        appendText(text.mid(last, r.start - last));
        const bool known = !r.userName.isEmpty() && isMember && isMember(r.userName, r.firstName);
        if (known)
            out.append(Run{mentionShown(r.firstName), true, r.userName, r.firstName});
        else
            appendText(mentionShown(r.firstName)); // the name as plain text, never the markup
        last = r.end;
    }
    appendText(text.mid(last));
    return out;
}

QString shownText(const QString &text)
{
    QString shown;
    for (const Run &run : runs(text, {}))
        shown += run.text;
    // The isolated names are whole; what the message itself opened ends with it.
    return member_text::balanced(shown);
}

QString styledText(const QString &text)
{
    // A member's text: its direction controls end inside it, and it reads in the direction of
    // its own first strong character. A mentioned name is isolated within it (see runs); what
    // the message itself opens stays open over its mentions and ends with it.
    QString out;
    member_text::Balancer balancer;
    const auto everyMention = [](const QString &, const QString &) { return true; };
    for (const Run &run : runs(text, everyMention)) {
        QString piece = balancer.take(run.text).toHtmlEscaped();
        piece.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        if (run.isMention) {
            const QString link = QStringLiteral("member:%1:%2")
                                     .arg(QString::fromLatin1(QUrl::toPercentEncoding(run.userName)),
                                          QString::fromLatin1(QUrl::toPercentEncoding(run.firstName)));
            out += QStringLiteral("<a href=\"%1\"><span style=\"font-weight:600\">%2</span></a>").arg(link, piece);
        } else {
            out += piece;
        }
    }
    out += balancer.close();
    return member_text::paragraph(text, out);
}

ViewText viewText(const QString &styled, bool oneLine, const QString &colour)
{
    if (!styled.contains(QLatin1String("<a ")))
        return {styled, false};
    if (!oneLine)
        return {QStringLiteral("<style>a{color:%1;text-decoration:none}</style>").arg(colour) + styled, true};
    static const QRegularExpression linkStart(QStringLiteral("<a href=\"[^\"]*\">"));
    QString line = styled;
    line.replace(linkStart, QStringLiteral("<b><font color=\"%1\">").arg(colour));
    line.replace(QLatin1String("</a>"), QLatin1String("</font></b>"));
    return {line, false};
}

EditValue keepCaretOutside(const EditValue &value)
{
    const QList<Range> ranges = find(value.text);
    if (ranges.isEmpty())
        return value;
    auto moved = [&ranges](int offset) {
        for (const Range &r : ranges) {
            if (offset > r.start && offset < r.end)
                return r.end;
        }
        return offset;
    };
    EditValue out = value;
    out.selectionBase = moved(value.selectionBase);
    out.selectionExtent = moved(value.selectionExtent);
    return out;
}

EditValue applyEdit(const EditValue &before, const EditValue &after)
{
    const QString &oldText = before.text;
    const QString &newText = after.text;
    if (newText.size() >= oldText.size())
        return keepCaretOutside(after);

    // The removed range of the old text.
    int i = 0;
    const int oldLen = int(oldText.size());
    const int newLen = int(newText.size());
    while (i < oldLen && i < newLen && oldText.at(i) == newText.at(i))
        ++i;
    int oldEnd = oldLen - 1;
    int newEnd = newLen - 1;
    while (oldEnd >= i && newEnd >= i && oldText.at(oldEnd) == newText.at(newEnd)) {
        --oldEnd;
        --newEnd;
    }
    if (i > oldEnd)
        return keepCaretOutside(after);
    const int removedStart = i;
    const int removedEnd = oldEnd + 1;

    QList<Range> touched;
    for (const Range &r : find(oldText)) {
        if (r.start < removedEnd && r.end > removedStart)
            touched.append(r);
    }
    if (touched.isEmpty())
        return keepCaretOutside(after);

    // Remove the touched mentions whole, from the last one; the user's own deletion is not
    // applied on top.
    QString text = oldText;
    int caret = touched.first().start;
    for (auto it = touched.crbegin(); it != touched.crend(); ++it) {
        text.remove(it->start, it->end - it->start);
        caret = std::min(caret, it->start);
    }
    caret = std::clamp(caret, 0, int(text.size()));
    return keepCaretOutside(EditValue{text, caret, caret});
}

} // namespace tamsel::mention
