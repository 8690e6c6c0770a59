#include "core/utilities/html_filter.h"

#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <vector>

namespace tamsel {

namespace {

// Dropped together with everything inside them.
const QSet<QString> &droppedBlocks()
{
    static const QSet<QString> tags = {
        QStringLiteral("script"), QStringLiteral("style"),   QStringLiteral("iframe"),   QStringLiteral("frame"),
        QStringLiteral("frameset"), QStringLiteral("object"), QStringLiteral("embed"),   QStringLiteral("applet"),
        QStringLiteral("noscript"), QStringLiteral("template"), QStringLiteral("svg"),   QStringLiteral("math"),
        QStringLiteral("head"),   QStringLiteral("title"),   QStringLiteral("textarea"), QStringLiteral("select"),
        QStringLiteral("video"),  QStringLiteral("audio"),   QStringLiteral("canvas"),
    };
    return tags;
}

bool isVoid(const QString &tag)
{
    return tag == QLatin1String("br") || tag == QLatin1String("hr");
}

bool isAsciiAlnum(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
        || c == QLatin1Char('\f');
}

// Finds the '>' that ends a tag whose attributes start at a given index: the first one
// outside quotes. A scan that reaches the end of the text without one is remembered per
// (index, quote state), and a later scan that meets such a point stops there: so the many
// "<" of a hostile text do not each scan the rest of it again, and all scans together
// touch each character at most a few times.
class TagEndFinder {
public:
    explicit TagEndFinder(const QString &html) : m_html(html) {}

    qsizetype find(qsizetype from)
    {
        enum : uint8_t { unquoted = 0, inDouble = 1, inSingle = 2 };
        m_path.clear();
        uint8_t state = unquoted;
        for (qsizetype i = from; i < m_html.size(); ++i) {
            if (!m_deadEnds.empty() && (m_deadEnds[size_t(i)] & (1u << state))) {
                markDeadEnds(from);
                return -1;
            }
            m_path.push_back(state);
            const QChar c = m_html[i];
            if (state == inDouble) {
                if (c == QLatin1Char('"'))
                    state = unquoted;
            } else if (state == inSingle) {
                if (c == QLatin1Char('\''))
                    state = unquoted;
            } else if (c == QLatin1Char('"')) {
                state = inDouble;
            } else if (c == QLatin1Char('\'')) {
                state = inSingle;
            } else if (c == QLatin1Char('>')) {
                return i;
            }
        }
        markDeadEnds(from);
        return -1;
    }

private:
    void markDeadEnds(qsizetype from)
    {
        if (m_deadEnds.empty())
            m_deadEnds.assign(size_t(m_html.size()), 0);
        for (size_t k = 0; k < m_path.size(); ++k)
            m_deadEnds[size_t(from) + k] |= uint8_t(1u << m_path[k]);
    }

    const QString &m_html;
    std::vector<uint8_t> m_deadEnds; // per index: bit s set when a scan there in state s fails
    std::vector<uint8_t> m_path;
};

// One parsed tag: its lower-case name, whether it closes, and the raw attribute text.
struct Tag {
    QString name;
    bool closing = false;
    bool selfClosing = false;
    QStringView attributes;
    qsizetype end = 0; // index just after '>'
};

// Reads a tag starting at html[start] == '<'; nothing when the text there is no tag.
std::optional<Tag> readTag(const QString &html, qsizetype start, TagEndFinder &ends)
{
    qsizetype i = start + 1;
    Tag tag;
    if (i < html.size() && html[i] == QLatin1Char('/')) {
        tag.closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < html.size() && isAsciiAlnum(html[i]))
        ++i;
    if (i == nameStart || !html[nameStart].isLetter())
        return std::nullopt;
    const qsizetype gt = ends.find(i);
    if (gt < 0)
        return std::nullopt;
    tag.name = html.mid(nameStart, i - nameStart).toLower();
    tag.attributes = QStringView(html).mid(i, gt - i);
    tag.selfClosing = tag.attributes.trimmed().endsWith(QLatin1Char('/'));
    tag.end = gt + 1;
    return tag;
}

// The value of one attribute (names compared without case); empty when it is missing.
QString attributeValue(QStringView attributes, QLatin1String wanted)
{
    qsizetype i = 0;
    const qsizetype n = attributes.size();
    while (i < n) {
        while (i < n && (isSpace(attributes[i]) || attributes[i] == QLatin1Char('/')))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && !isSpace(attributes[i]) && attributes[i] != QLatin1Char('=') && attributes[i] != QLatin1Char('/'))
            ++i;
        const QStringView name = attributes.mid(nameStart, i - nameStart);
        while (i < n && isSpace(attributes[i]))
            ++i;
        QStringView value;
        if (i < n && attributes[i] == QLatin1Char('=')) {
            ++i;
            while (i < n && isSpace(attributes[i]))
                ++i;
            if (i < n && (attributes[i] == QLatin1Char('"') || attributes[i] == QLatin1Char('\''))) {
                const QChar quote = attributes[i++];
                const qsizetype valueStart = i;
                while (i < n && attributes[i] != quote)
                    ++i;
                value = attributes.mid(valueStart, i - valueStart);
                if (i < n)
                    ++i;
            } else {
                const qsizetype valueStart = i;
                while (i < n && !isSpace(attributes[i]))
                    ++i;
                value = attributes.mid(valueStart, i - valueStart);
            }
        }
        if (!name.isEmpty() && name.compare(wanted, Qt::CaseInsensitive) == 0)
            return value.toString();
        if (name.isEmpty() && i == nameStart)
            ++i; // a lone '=' or quote: step over it
    }
    return {};
}

// Decodes the few entities an address may carry before it is checked.
QString decodeBasicEntities(QString text)
{
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    return text;
}

// The length of a well-formed character reference at text[0] == '&' ("&name;" with 2 to 32
// letters and digits, "&#" and 1 to 7 digits, "&#x" and 1 to 6 hex digits), or 0.
qsizetype entityLength(QStringView text)
{
    // `from`: where the run starts; the run must be followed by ';'.
    const auto run = [&](qsizetype from, qsizetype minCount, qsizetype maxCount, auto accept) {
        qsizetype i = from;
        while (i < text.size() && i - from <= maxCount && accept(text[i]))
            ++i;
        const qsizetype count = i - from;
        if (count < minCount || count > maxCount || i >= text.size() || text[i] != QLatin1Char(';'))
            return qsizetype(0);
        return i + 1;
    };
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const auto hex = [&](QChar c) {
        return digit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    };
    const auto letter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    if (text.size() < 3)
        return 0;
    if (text[1] == QLatin1Char('#')) {
        if (text[2] == QLatin1Char('x') || text[2] == QLatin1Char('X'))
            return run(3, 1, 6, hex);
        return run(2, 1, 7, digit);
    }
    if (!letter(text[1]))
        return 0;
    return run(1, 2, 32, isAsciiAlnum);
}

// Copies text, keeping well-formed character references and escaping everything else that
// would be read as markup.
void appendText(QString &out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('&')) {
            const qsizetype length = entityLength(text.mid(i));
            if (length > 0) {
                out += text.mid(i, length);
                i += length - 1;
            } else {
                out += QLatin1String("&amp;");
            }
        } else if (c == QLatin1Char('<')) {
            out += QLatin1String("&lt;");
        } else if (c == QLatin1Char('>')) {
            out += QLatin1String("&gt;");
        } else {
            out += c;
        }
    }
}

// Where the text after an opened dropped block (`name`) continues: after its end tag, or
// at the end of the text when there is none.
qsizetype skipDroppedBlock(const QString &html, qsizetype from, const QString &name)
{
    const QString endTag = QLatin1String("</") + name;
    qsizetype close = html.indexOf(endTag, from, Qt::CaseInsensitive);
    while (close >= 0) {
        const qsizetype after = close + endTag.size();
        if (after >= html.size() || !html[after].isLetterOrNumber())
            break;
        close = html.indexOf(endTag, after, Qt::CaseInsensitive);
    }
    if (close < 0)
        return html.size();
    const qsizetype gt = html.indexOf(QLatin1Char('>'), close);
    return gt < 0 ? html.size() : gt + 1;
}

} // namespace

const QSet<QString> &HtmlFilter::keptTags()
{
    static const QSet<QString> tags = {
        QStringLiteral("p"),     QStringLiteral("div"),    QStringLiteral("span"),  QStringLiteral("br"),
        QStringLiteral("hr"),    QStringLiteral("b"),      QStringLiteral("strong"), QStringLiteral("i"),
        QStringLiteral("em"),    QStringLiteral("u"),      QStringLiteral("s"),     QStringLiteral("strike"),
        QStringLiteral("del"),   QStringLiteral("ins"),    QStringLiteral("sub"),   QStringLiteral("sup"),
        QStringLiteral("small"), QStringLiteral("big"),    QStringLiteral("h1"),    QStringLiteral("h2"),
        QStringLiteral("h3"),    QStringLiteral("h4"),     QStringLiteral("h5"),    QStringLiteral("h6"),
        QStringLiteral("ul"),    QStringLiteral("ol"),     QStringLiteral("li"),    QStringLiteral("dl"),
        QStringLiteral("dt"),    QStringLiteral("dd"),     QStringLiteral("blockquote"), QStringLiteral("pre"),
        QStringLiteral("code"),  QStringLiteral("table"),  QStringLiteral("thead"), QStringLiteral("tbody"),
        QStringLiteral("tr"),    QStringLiteral("th"),     QStringLiteral("td"),    QStringLiteral("a"),
    };
    return tags;
}

bool HtmlFilter::isSafeLink(const QString &href)
{
    const QUrl url(href.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString HtmlFilter::sanitize(const QString &html)
{
    QString out;
    out.reserve(html.size());
    QStringList open; // kept tags not closed yet, innermost last; at most kMaxDepth
    TagEndFinder tagEnds(html);
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), i);
        if (lt < 0) {
            appendText(out, QStringView(html).mid(i));
            break;
        }
        appendText(out, QStringView(html).mid(i, lt - i));

        // Comments, doctype and processing instructions vanish.
        if (QStringView(html).mid(lt, 4) == QLatin1String("<!--")) {
            const qsizetype close = html.indexOf(QLatin1String("-->"), lt + 4);
            i = close < 0 ? html.size() : close + 3;
            continue;
        }
        if (lt + 1 < html.size() && (html[lt + 1] == QLatin1Char('!') || html[lt + 1] == QLatin1Char('?'))) {
            const qsizetype close = html.indexOf(QLatin1Char('>'), lt);
            i = close < 0 ? html.size() : close + 1;
            continue;
        }

        const auto tag = readTag(html, lt, tagEnds);
        if (!tag) {
            out += QLatin1String("&lt;");
            i = lt + 1;
            continue;
        }
        i = tag->end;

        if (droppedBlocks().contains(tag->name)) {
            if (!tag->closing && !tag->selfClosing)
                i = skipDroppedBlock(html, i, tag->name);
            continue;
        }
        if (!keptTags().contains(tag->name))
            continue; // unknown or unsafe tag: its text stays, the tag goes

        if (tag->closing) {
            const qsizetype at = open.lastIndexOf(tag->name);
            if (at < 0)
                continue;
            while (open.size() > at)
                out += QLatin1String("</") + open.takeLast() + QLatin1Char('>');
            continue;
        }
        if (isVoid(tag->name)) {
            out += QLatin1Char('<') + tag->name + QLatin1Char('>');
            continue;
        }
        // Nested too deep: the tag goes, its text stays. A self-closing tag counts too: it is
        // written as an opening and a closing tag, one level deeper.
        if (open.size() >= kMaxDepth)
            continue;
        if (tag->name == QLatin1String("a")) {
            const QString href = decodeBasicEntities(attributeValue(tag->attributes, QLatin1String("href")));
            if (isSafeLink(href))
                out += QStringLiteral("<a href=\"%1\">").arg(href.trimmed().toHtmlEscaped());
            else
                out += QLatin1String("<a>");
        } else {
            out += QLatin1Char('<') + tag->name + QLatin1Char('>');
        }
        if (!tag->selfClosing)
            open.append(tag->name);
        else
            out += QLatin1String("</") + tag->name + QLatin1Char('>');
    }
    while (!open.isEmpty())
        out += QLatin1String("</") + open.takeLast() + QLatin1Char('>');
    return out;
}

} // namespace tamsel
