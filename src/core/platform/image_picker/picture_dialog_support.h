#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// What the desktop picture picker's file dialog (Qt's own, `QtQuick.Dialogs`) needs beyond
// what Qt gives it (`PictureDialogSupport` in QML): a file's size and date written in the
// interface's language, and the dialog's drawn form, which Qt makes when the dialog first
// opens, so that the picker's view can lay its rows out for a phone-wide window.
class PictureDialogSupport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PictureDialogSupport(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // "1.5 MiB" in `language` ("ar" or "en"), with that language's digits.
    Q_INVOKABLE static QString sizeText(double bytes, const QString &language);
    // The day, month and year with the time ("17 Dec 2026 21:48"), month names and digits of
    // `language`; "" for an invalid date.
    Q_INVOKABLE static QString dateText(const QDateTime &date, const QString &language);
    // The dialog Qt draws for `fileDialog` (a `FileDialog` of QtQuick.Dialogs that is not
    // native) while it is open; null when it is not.
    Q_INVOKABLE static QObject *drawnDialog(QObject *fileDialog);
};

} // namespace tamsel
