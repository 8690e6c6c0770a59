#include "core/utilities/safe_html.h"

#include "core/logging/app_log.h"
#include "core/utilities/utils.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace tamsel {

namespace {

const QSet<QString> &keptTags()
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

bool isSafeLink(const QString &href)
{
    const QUrl url(href.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// One parsed tag: its lower-case name, whether it closes, and the raw attribute text.
struct Tag {
    QString name;
    bool closing = false;
    bool selfClosing = false;
    QString attributes;
    qsizetype end = 0; // index just after '>'
};

// Reads a tag starting at html[start] == '<'; nothing when the text there is no tag.
std::optional<Tag> readTag(const QString &html, qsizetype start)
{
    qsizetype i = start + 1;
    Tag tag;
    if (i < html.size() && html[i] == QLatin1Char('/')) {
        tag.closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < html.size() && (html[i].isLetterOrNumber() && html[i].unicode() < 128))
        ++i;
    if (i == nameStart || !html[nameStart].isLetter())
        return std::nullopt;
    tag.name = html.mid(nameStart, i - nameStart).toLower();
    const qsizetype attrStart = i;
    QChar quote;
    for (; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            tag.attributes = html.mid(attrStart, i - attrStart);
            tag.selfClosing = tag.attributes.trimmed().endsWith(QLatin1Char('/'));
            tag.end = i + 1;
            return tag;
        }
    }
    return std::nullopt;
}

QString attributeValue(const QString &attributes, const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re((?:^|\s)([A-Za-z_:][-A-Za-z0-9_:.]*)\s*(?:=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))?)re"));
    auto it = pattern.globalMatch(attributes);
    while (it.hasNext()) {
        const auto match = it.next();
        if (match.captured(1).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        for (int group = 2; group <= 4; ++group)
            if (match.capturedStart(group) >= 0)
                return match.captured(group);
        return {};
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

// Copies text, keeping well-formed character references and escaping everything else that
// would be read as markup.
void appendText(QString &out, QStringView text)
{
    static const QRegularExpression entity(QStringLiteral(R"re(^&(?:[A-Za-z][A-Za-z0-9]{1,31}|#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6});)re"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('&')) {
            const auto match = entity.match(text.mid(i, 40).toString());
            if (match.hasMatch()) {
                out += match.captured(0);
                i += match.capturedLength(0) - 1;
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

} // namespace

QString SafeHtml::toRichText(const QString &html)
{
    QString out;
    out.reserve(html.size());
    QStringList open; // kept tags not closed yet, innermost last
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), i);
        if (lt < 0) {
            appendText(out, QStringView(html).mid(i));
            break;
        }
        appendText(out, QStringView(html).mid(i, lt - i));

        // Comments, doctype and processing instructions vanish.
        if (html.mid(lt, 4) == QLatin1String("<!--")) {
            const qsizetype close = html.indexOf(QLatin1String("-->"), lt + 4);
            i = close < 0 ? html.size() : close + 3;
            continue;
        }
        if (lt + 1 < html.size() && (html[lt + 1] == QLatin1Char('!') || html[lt + 1] == QLatin1Char('?'))) {
            const qsizetype close = html.indexOf(QLatin1Char('>'), lt);
            i = close < 0 ? html.size() : close + 1;
            continue;
        }

        const auto tag = readTag(html, lt);
        if (!tag) {
            out += QLatin1String("&lt;");
            i = lt + 1;
            continue;
        }
        i = tag->end;

        if (droppedBlocks().contains(tag->name)) {
            if (tag->closing || tag->selfClosing)
                continue;
            // Skip to the matching end tag, or drop the rest when there is none.
            const QString endTag = QLatin1String("</") + tag->name;
            qsizetype close = html.indexOf(endTag, i, Qt::CaseInsensitive);
            while (close >= 0) {
                const qsizetype after = close + endTag.size();
                if (after >= html.size() || !html[after].isLetterOrNumber())
                    break;
                close = html.indexOf(endTag, after, Qt::CaseInsensitive);
            }
            if (close < 0) {
                i = html.size();
            } else {
                const qsizetype gt = html.indexOf(QLatin1Char('>'), close);
                i = gt < 0 ? html.size() : gt + 1;
            }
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
        if (tag->name == QLatin1String("a")) {
            const QString href = decodeBasicEntities(attributeValue(tag->attributes, QStringLiteral("href")));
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

void SafeHtml::openLink(const QString &url)
{
    if (!isSafeLink(url))
        return;
    try {
        Utils::openUrl(url);
    } catch (const std::exception &) {
        qCInfo(lcPlatform) << "a link of the page could not be opened";
    }
}

} // namespace tamsel
