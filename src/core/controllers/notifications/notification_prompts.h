#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tamsel {

// Dialogs that a notification asks the root view to show. A request stays pending until a
// view takes it, so a request made before the view exists is not lost.
class NotificationPrompts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool ratingDialogPending READ ratingDialogPending NOTIFY ratingDialogRequested)

public:
    static NotificationPrompts *instance();
    static NotificationPrompts *create(QQmlEngine *, QJSEngine *);

    // A rating request ("general" / "rateapp"): the store-rating dialog should open.
    void requestRatingDialog();
    bool ratingDialogPending() const { return m_ratingPending; }
    // For the view: true once per request (the view then shows the dialog).
    Q_INVOKABLE bool takeRatingDialogRequest();

signals:
    void ratingDialogRequested();

private:
    // Not default-constructible from outside, so that QML takes the one instance from
    // create() instead of making its own.
    explicit NotificationPrompts(QObject *parent = nullptr) : QObject(parent) {}
    bool m_ratingPending = false;
};

} // namespace tamsel
