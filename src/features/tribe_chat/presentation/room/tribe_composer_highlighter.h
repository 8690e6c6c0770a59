#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QString>
#include <QtQml/qqmlregistration.h>


namespace tamsel {

class TribeComposer;

// Draws the mentions of the send bar's field in the mention style (bold, in its colour and
// family). The field shows each mention as "@" and the first name, as long as its markup, so
// the composer's text gives the mentions' places in the field's text.
class TribeComposerHighlighter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(tamsel::TribeComposer *composer READ composer WRITE setComposer NOTIFY composerChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY styleChanged)

public:
    explicit TribeComposerHighlighter(QObject *parent = nullptr);
    ~TribeComposerHighlighter() override;

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    TribeComposer *composer() const { return m_composer; }
    void setComposer(TribeComposer *composer);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString &family);

signals:
    void documentChanged();
    void composerChanged();
    void styleChanged();

private:
    class Highlighter;
    void rehighlight();

    QPointer<QQuickTextDocument> m_document;
    QPointer<TribeComposer> m_composer;
    QColor m_color;
    QString m_fontFamily;
    QMetaObject::Connection m_textConnection;
    // A child of this object, following the field's document for as long as that lives.
    QPointer<Highlighter> m_highlighter;
};

} // namespace tamsel
