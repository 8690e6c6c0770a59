#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tamsel {

// The platform's photo picker: one image (or, with `pickMedia`, an image or a video) chosen
// by the user, as a local file path, or nothing when the user cancels.
class ImagePicker {
public:
    virtual ~ImagePicker() = default;
    virtual QCoro::Task<std::optional<QString>> pickImage() = 0;
    virtual QCoro::Task<std::optional<QString>> pickMedia() = 0;
};

// The root view's side of the desktop picker (`ImagePickerBridge` in QML). The picker asks
// (`pickRequested`), the view shows its file dialog and answers with `answer(fileUrl)` or
// `cancel()`. A request stays pending until it is answered; a new request cancels the old one.
class ImagePickerBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)
    // The request open (or last made) also takes videos.
    Q_PROPERTY(bool media READ media NOTIFY pendingChanged)

public:
    static ImagePickerBridge *instance();
    static ImagePickerBridge *create(QQmlEngine *, QJSEngine *);

    bool pending() const { return m_pending; }
    bool media() const { return m_media; }
    // Starts a request for an image, or for an image or a video (cancelling one that is still
    // open).
    void request(bool media = false);

    // The view's answers: the chosen file (a local file address) or nothing.
    Q_INVOKABLE void answer(const QUrl &fileUrl);
    Q_INVOKABLE void cancel();

signals:
    void pickRequested();
    void pendingChanged();
    // The end of a request: the chosen path, or an empty text when cancelled.
    void answered(const QString &path);

private:
    // Private, so that the QML engine takes the one instance from `create` and never builds its
    // own (an inherited constructor would be public whatever section names it).
    explicit ImagePickerBridge(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    void finish(const QString &path);
    bool m_pending = false;
    bool m_media = false;
};

// This desktop: the root view's image file dialog, through the bridge.
class DesktopImagePicker final : public ImagePicker {
public:
    QCoro::Task<std::optional<QString>> pickImage() override;
    QCoro::Task<std::optional<QString>> pickMedia() override;

private:
    static QCoro::Task<std::optional<QString>> pick(bool media);
};

} // namespace tamsel
