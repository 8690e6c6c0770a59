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
class ToastService;

// A card of a page captured as a picture to share (a won-cups trophy, a promise). The picture
// is kept here for the preview; sharing writes it to a private temporary file and offers it
// on. On this desktop the share service is the application's own: the saved file can then be
// shown in its folder or copied to the clipboard. Views make it; the core views' wiring hands
// it the share sheet and the toast queue.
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

public:
    explicit ShareImage(QObject *parent = nullptr);
    ~ShareImage() override;

    void wire(std::shared_ptr<ShareSheet> sheet, std::shared_ptr<ToastService> toasts);

    bool hasImage() const { return !m_png.isEmpty(); }
    QString preview() const;
    QString savedPath() const { return m_savedPath; }
    const QByteArray &png() const { return m_png; }

    // Captures the item at `pixelRatio` times its size; `captured` or `captureFailed` follows. An
    // item with a boolean `capturing` property has it set while it is captured.
    Q_INVOKABLE void capture(QQuickItem *item);
    QCoro::Task<bool> captureItem(QQuickItem *item);
    // Saves the picture privately; false (with an error toast) when it could not be written.
    Q_INVOKABLE bool share();
    Q_INVOKABLE bool openFolder();
    Q_INVOKABLE bool copyImage();
    Q_INVOKABLE void clear();

signals:
    void imageChanged();
    void savedChanged();
    void captured();
    void captureFailed();
    void pixelRatioChanged();

private:
    void toast(const QString &text, bool failed) const;

    std::shared_ptr<ShareSheet> m_sheet;
    std::shared_ptr<ToastService> m_toasts;
    QByteArray m_png;
    QString m_savedPath;
    qreal m_pixelRatio = 3.0;
};

} // namespace tamsel
