#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;

namespace tamsel {

class OutsideLinks;

// HTML from the back end made safe for a rich-text view (`SafeHtml` in QML): only
// harmless formatting survives (paragraphs, headings, emphasis, lists, tables, line
// breaks) without attributes; links keep an http or https address and nothing
// else. Scripts, styles, frames, forms and their content are dropped, and so are pictures
// (no remote or local file is ever loaded). Stray "<" and "&" become text; tags left open
// are closed. The filter itself is HtmlFilter; it takes time linear in the input. A link
// opens through the registry's OutsideLinks, which the engine's instance is made with.
class SafeHtml : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SafeHtml(std::shared_ptr<OutsideLinks> links, QObject *parent = nullptr);
    ~SafeHtml() override;

    // The engine's instance; defined with the core views' registrations (core_views_module.cpp).
    static SafeHtml *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE static QString toRichText(const QString &html);
    // The safe rich text in a block that reads in the direction of its first strong
    // character, so that every paragraph and list item (and its bullet) takes the text's
    // direction and not each its own.
    Q_INVOKABLE static QString toDirectedRichText(const QString &html);
    // Opens a link of sanitized text: web addresses only; a refused one is ignored.
    Q_INVOKABLE void openLink(const QString &url) const;
    // Styled text for one of our own sentences with some words emphasised. Each piece is a
    // map {text, highlighted}; text is escaped, line breaks are kept, and highlighted pieces
    // turn bold in `color`.
    Q_INVOKABLE static QString highlightPieces(const QVariantList &pieces, const QColor &color);

private:
    std::shared_ptr<OutsideLinks> m_links;
};

} // namespace tamsel
