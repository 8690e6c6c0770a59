#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include "core/di/view_wiring.h"

#include <memory>

namespace tamsel {

class OutsideLinks;

// Turns server text into safe rich text for a Text item (textFormat: Text.RichText): the
// text is escaped, and only http(s) and www. addresses, e-mail addresses and, with
// `hashtags`, #hashtags become anchors. Addresses are shown without their scheme, and a
// trailing full stop stays outside the link. Hashtag anchors read "hashtag:" + the
// percent-encoded tag. openLink() opens a tapped address; the core views' module hands it the
// opener of outside links.
class LinkifiedText : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // Whether #hashtags become links (the forum's post texts); plain text otherwise.
    Q_PROPERTY(bool hashtags READ hashtags WRITE setHashtags NOTIFY textChanged)
    Q_PROPERTY(QString html READ html NOTIFY textChanged)
    Q_PROPERTY(QVariantList links READ links NOTIFY textChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY textChanged)

public:
    enum class Kind { Url, Email, Hashtag };
    struct Link {
        Kind kind;
        QString href;    // what a tap opens
        QString display; // what the reader sees
        friend bool operator==(const Link &, const Link &) = default;
    };
    struct Result {
        QString html;
        QList<Link> links;
    };

    explicit LinkifiedText(QObject *parent = nullptr);

    // `linkColor`, when valid, colours the anchors (rich text ignores the item's link colour).
    static Result linkify(const QString &text, const QColor &linkColor = {}, bool hashtags = true);
    static QString escape(const QString &text);
    // The tag of a hashtag anchor, or an empty text for any other link.
    Q_INVOKABLE static QString hashtagOf(const QString &href);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor &color);
    bool hashtags() const { return m_hashtags; }
    void setHashtags(bool hashtags);
    void setOutsideLinks(std::shared_ptr<OutsideLinks> links) { m_links = std::move(links); }
    // The linked text as a paragraph of its own: its direction controls closed inside it,
    // led by the direction of its first strong character.
    QString html() const { return m_html; }
    // Each link as {kind: "url" | "email" | "hashtag", href, display}.
    QVariantList links() const;

    // Puts the plain text on the clipboard.
    Q_INVOKABLE void copyToClipboard() const;
    // Opens a tapped link: a post of the product's site inside the application, any other
    // web address outside it. A hashtag anchor opens nothing.
    Q_INVOKABLE void openLink(const QString &href) const;

signals:
    void textChanged();

private:
    void relink();

    QString m_text;
    QString m_html;
    QColor m_linkColor;
    bool m_hashtags = true;
    Result m_result;
    std::shared_ptr<OutsideLinks> m_links;
};

} // namespace tamsel
