#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

class QTextDocument;

namespace tamsel {

// Spaces the lines of an editable text (a TextEdit or TextArea, which have no line height of
// their own) at `lineHeight` times their height, as typed, pasted or set:
//
//     TextArea { id: field; TextLineHeight { document: field.textDocument; lineHeight: 1.5 } }
class TextLineHeight : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(qreal lineHeight READ lineHeight WRITE setLineHeight NOTIFY lineHeightChanged)

public:
    explicit TextLineHeight(QObject *parent = nullptr);
    ~TextLineHeight() override;

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    qreal lineHeight() const { return m_lineHeight; }
    void setLineHeight(qreal lineHeight);

signals:
    void documentChanged();
    void lineHeightChanged();

private:
    void apply(int from, int length);
    QTextDocument *textDocument() const;

    QPointer<QQuickTextDocument> m_document;
    QMetaObject::Connection m_changes;
    qreal m_lineHeight = 1.0;
    bool m_applying = false;
};

} // namespace tamsel
