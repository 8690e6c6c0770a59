#include "core/utilities/long_text.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace tamsel::long_text {

namespace {

// The last place at or before `at` where a cut leaves whole characters on both sides (a
// character being what a reader sees as one: a letter with its marks, an emoji with its
// modifiers). Looks at a few characters around `at` only; where it finds no such place after
// `floor`, it keeps at least a surrogate pair whole.
qsizetype characterBoundary(QStringView text, qsizetype at, qsizetype floor)
{
    if (at <= 0 || at >= text.size())
        return at;
    constexpr qsizetype kAround = 32;
    const qsizetype from = std::max<qsizetype>(0, at - kAround);
    const qsizetype to = std::min(text.size(), at + kAround);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    finder.setPosition(at - from);
    if (finder.isAtBoundary())
        return at;
    const qsizetype back = finder.toPreviousBoundary();
    if (back > 0 && from + back > floor)
        return from + back;
    return text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate() && at - 1 > floor ? at - 1 : at;
}

} // namespace

Preview preview(const QString &text, qsizetype maxChars, int maxLines)
{
    const qsizetype size = text.size();
    qsizetype limit = std::min(size, maxChars);
    bool atLineBreak = false;
    int lines = 1;
    for (qsizetype i = 0; i < limit; ++i) {
        if (text.at(i) == QLatin1Char('\n') && ++lines > maxLines) {
            limit = i;
            atLineBreak = true;
            break;
        }
    }
    if (limit == size)
        return {text, false};

    qsizetype cut = limit;
    if (!atLineBreak) {
        // After the last space that fits, if one lies in the second half.
        cut = -1;
        for (qsizetype i = limit; i > limit / 2; --i) {
            if (text.at(i).isSpace()) {
                cut = i;
                break;
            }
        }
        if (cut < 0)
            cut = characterBoundary(text, limit, 0);
    }
    qsizetype rest = cut;
    while (rest < size && text.at(rest).isSpace())
        ++rest;
    QString shown = text.left(cut);
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
    return {shown, rest < size};
}

QList<Block> blocks(QStringView text, qsizetype blockChars)
{
    QList<Block> out;
    const qsizetype size = text.size();
    blockChars = std::max<qsizetype>(blockChars, 2);
    qsizetype start = 0;
    while (start < size) {
        if (size - start <= blockChars) {
            out.append({start, size - start});
            break;
        }
        const qsizetype end = start + blockChars;
        qsizetype lineBreak = -1;
        for (qsizetype i = end; i > start; --i) {
            if (text.at(i) == QLatin1Char('\n')) {
                lineBreak = i;
                break;
            }
        }
        if (lineBreak > 0) {
            out.append({start, lineBreak - start});
            start = lineBreak + 1;
            continue;
        }
        qsizetype space = -1;
        for (qsizetype i = end - 1; i > start + blockChars / 2; --i) {
            if (text.at(i).isSpace()) {
                space = i;
                break;
            }
        }
        const qsizetype cut = space > 0 ? space + 1 : characterBoundary(text, end, start);
        out.append({start, cut - start});
        start = cut;
    }
    return out;
}

} // namespace tamsel::long_text
