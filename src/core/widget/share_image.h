#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "core/di/view_wiring.h"

#include <memory>

class QQuickItem;

namespace tamsel {

class ShareSheet;

// A card of a page captured as a picture to share (a won-cups trophy, a promise). The picture
// is kept here for the preview; sharing writes it to a private temporary file and hands that
// to the share sheet (on this desktop, the file opens with its default application). Views
// make it; the core views' wiring hands it the share sheet.
class ShareImage : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    // The captured picture as a data address for an Image.
    Q_PROPERTY(QString preview READ preview NOTIFY imageChanged)
    // Where the last share saved the picture; empty before.
    Q_PROPERTY(QString savedPath READ savedPath NOTIFY savedChanged)
    // Pixels of the picture per point of the item; three unless the card is shared as shown.
    Q_PROPERTY(qreal pixelRatio MEMBER m_pixelRatio NOTIFY pixelRatioChanged)
    // How long the item shows its `capturing` look before it is captured (ms; 0: the next frame).
    Q_PROPERTY(int captureDelay MEMBER m_captureDelay NOTIFY captureDelayChanged)

public:
    explicit ShareImage(QObject *parent = nullptr);
    ~ShareImage() override;

    void wire(std::shared_ptr<ShareSheet> sheet);

    bool hasImage() const { return !m_png.isEmpty(); }
    QString preview() const;
    QString savedPath() const { return m_savedPath; }
    const QByteArray &png() const { return m_png; }

    // Captures the item at `pixelRatio` times its size; `captured` or `captureFailed` follows. An
    // item with a boolean `capturing` property has it set while it is captured.
    Q_INVOKABLE void capture(QQuickItem *item);
    QCoro::Task<bool> captureItem(QQuickItem *item);
    // Saves the picture to a private temporary file and hands it to the share sheet; false
    // when it could not be written or the sheet did not open.
    Q_INVOKABLE bool share();
    Q_INVOKABLE void clear();

signals:
    void imageChanged();
    void savedChanged();
    void captured();
    void captureFailed();
    void pixelRatioChanged();
    void captureDelayChanged();

private:
    std::shared_ptr<ShareSheet> m_sheet;
    QByteArray m_png;
    QString m_savedPath;
    qreal m_pixelRatio = 3.0;
    int m_captureDelay = 0;
};

} // namespace tamsel
