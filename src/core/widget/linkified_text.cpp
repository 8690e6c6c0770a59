/*
 * Finds links in plain text and rebuilds the text as escaped rich text with anchors. linkify()
 * walks the matches once, copying the text between them through escape() and each link through
 * anchor(), and also collects the links as a list. The setters store their value, call relink() to
 * refresh both m_result and m_html, and then share one change signal. A tapped anchor comes back
 * as its href, which hashtagOf() and openLink() tell apart by prefix.
 */
#include "core/widget/linkified_text.h"

#include "core/platform/url_launcher/outside_links.h"
#include "core/router/post_links.h"
#include "core/utilities/member_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QUrl>

namespace tamsel {

namespace {

const QRegularExpression &linkPattern()
{
    // An address (with its scheme or starting with www.), an e-mail address, or a hashtag
    // that does not sit inside a word. An e-mail address is tried only where its run of
    // name characters starts: tried at every character of a long word, the search took time
    // growing with the square of the word's length.
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<url>(?:https?://|www\.)[^\s<>"'\x{00A0}]+))"
                       R"(|(?<![\w.%+-])(?<email>[\w.%+-]+@[\w-]+(?:\.[\w-]+)+))"
                       R"(|(?<![\w&#])#(?<tag>[\p{L}\p{M}\p{N}_]+))"),
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString anchor(const QString &href, const QString &display, const QColor &color)
{
    const QString style = color.isValid()
        ? QStringLiteral(" style=\"color:%1\"").arg(color.name(QColor::HexRgb))
        : QString();
    // The three values go in with one arg() call: chained calls would also replace a "%1" or "%20"
    // that a percent-encoded href brought in.
    return QStringLiteral("<a href=\"%1\"%2>%3</a>")
        .arg(LinkifiedText::escape(href), style, LinkifiedText::escape(display));
}

} // namespace

LinkifiedText::LinkifiedText(QObject *parent) : QObject(parent) {}

// One pass over the source characters, so the "&" of an entity just written is not escaped again.
// Both quotes are covered because the result also stands inside attribute values.
QString LinkifiedText::escape(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

LinkifiedText::Result LinkifiedText::linkify(const QString &text, const QColor &linkColor, bool hashtags)
{
    Result result;
    QString body;
    // The end of the source text already written to the body. A match skipped with continue leaves
    // it alone, so that text goes out escaped with the next piece.
    qsizetype last = 0;
    auto it = linkPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        qsizetype start = m.capturedStart();
        qsizetype end = m.capturedEnd();
        Link link;
        if (m.hasCaptured(QStringLiteral("url"))) {
            QString url = m.captured(QStringLiteral("url"));
            // Each full stop dropped moves the end back by one, which returns it to the plain text
            // after the anchor.
            while (url.endsWith(QLatin1Char('.'))) {
                url.chop(1);
                --end;
            }
            if (url.compare(QLatin1String("www"), Qt::CaseInsensitive) == 0 || url.endsWith(QLatin1String("://")))
                continue;
            static const QRegularExpression scheme(QStringLiteral("^https?://"), QRegularExpression::CaseInsensitiveOption);
            const bool hasScheme = scheme.match(url).hasMatch();
            link = {Kind::Url, hasScheme ? url : QStringLiteral("https://") + url, QString(url).remove(scheme)};
        } else if (m.hasCaptured(QStringLiteral("email"))) {
            QString email = m.captured(QStringLiteral("email"));
            link = {Kind::Email, QStringLiteral("mailto:") + email, email};
        } else {
            if (!hashtags)
                continue; // left in the text as it stands
            const QString tag = m.captured(QStringLiteral("tag"));
            // Percent-encoding works on the UTF-8 bytes and yields ASCII, so fromLatin1 loses
            // nothing: the tag "é" gives "hashtag:%C3%A9", which hashtagOf() decodes again.
            link = {Kind::Hashtag, QStringLiteral("hashtag:") + QString::fromLatin1(QUrl::toPercentEncoding(tag)),
                    QLatin1Char('#') + tag};
        }
        body += escape(text.mid(last, start - last));
        body += anchor(link.href, link.display, linkColor);
        result.links.append(link);
        last = end;
    }
    body += escape(text.mid(last));
    // pre-wrap keeps the line breaks and runs of spaces that rich text would otherwise collapse.
    result.html = QStringLiteral("<span style=\"white-space: pre-wrap\">") + body + QStringLiteral("</span>");
    return result;
}

QString LinkifiedText::hashtagOf(const QString &href)
{
    static const QLatin1String prefix("hashtag:");
    if (!href.startsWith(prefix))
        return {};
    return QUrl::fromPercentEncoding(href.mid(prefix.size()).toUtf8());
}

void LinkifiedText::setText(const QString &text)
{
    // An equal text still passes while m_html is empty, so a first text that is empty gets linked
    // and signalled too.
    if (text == m_text && !m_html.isEmpty())
        return;
    m_text = text;
    relink();
    emit textChanged();
}

void LinkifiedText::setLinkColor(const QColor &color)
{
    if (color == m_linkColor)
        return;
    // The colour is written into every anchor's style, so the markup has to be rebuilt.
    m_linkColor = color;
    relink();
    emit textChanged();
}

void LinkifiedText::setHashtags(bool hashtags)
{
    if (hashtags == m_hashtags)
        return;
    m_hashtags = hashtags;
    relink();
    emit textChanged();
}

void LinkifiedText::relink()
{
    // A member's text: its direction controls end inside it, and it reads in the direction
    // of its own first strong character.
    m_result = linkify(member_text::balanced(m_text), m_linkColor, m_hashtags);
    m_html = member_text::paragraph(m_text, m_result.html);
}

QVariantList LinkifiedText::links() const
{
    QVariantList list;
    for (const Link &link : m_result.links) {
        const char *kind = link.kind == Kind::Url ? "url" : link.kind == Kind::Email ? "email" : "hashtag";
        list.append(QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(kind)},
                                {QStringLiteral("href"), link.href},
                                {QStringLiteral("display"), link.display}});
    }
    return list;
}

void LinkifiedText::openLink(const QString &href) const
{
    // Hashtags are left to the view, and until setOutsideLinks() has supplied an opener a tap does
    // nothing.
    if (href.isEmpty() || !hashtagOf(href).isEmpty() || !m_links)
        return;
    PostLinks::launchPostUrl(href, *m_links);
}

void LinkifiedText::copyToClipboard() const
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_text);
}

} // namespace tamsel
