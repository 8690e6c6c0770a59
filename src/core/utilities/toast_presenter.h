#pragma once

#include "core/utilities/toast_service.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QQmlEngine;
class QJSEngine;
class QTimer;

namespace tamsel {

// The root window's side of the toast queue (`Toasts` in QML). While a window's toast host
// is attached, every toast queued on the `ToastService` is taken from the queue and listed
// in `shown` for `kShowMs`; at most `kMaxShown` are listed at once (the oldest goes first).
// Without an attached host the toasts wait in the queue.
class ToastPresenter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Toasts)
    QML_SINGLETON
    // {message, state, color} of each toast on screen, oldest first.
    Q_PROPERTY(QVariantList shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool attached READ isAttached NOTIFY attachedChanged)

public:
    static constexpr int kShowMs = 2500;
    static constexpr int kMaxShown = 3;

    static ToastPresenter *instance();
    static ToastPresenter *create(QQmlEngine *, QJSEngine *);

    QVariantList shown() const;
    bool isAttached() const { return m_hosts > 0; }

    // Where the queue comes from: the toast module sets it as the registrations are made, and
    // the first host to attach takes the queue of the registrations in force then.
    using QueueSource = std::function<std::shared_ptr<ToastService>()>;
    void setQueueSource(QueueSource source) { m_source = std::move(source); }

    // A toast host came (attach) or went (detach). Attaching takes what waits in the queue.
    Q_INVOKABLE void attach();
    Q_INVOKABLE void detach();

signals:
    void shownChanged();
    void attachedChanged();

private:
    explicit ToastPresenter(QObject *parent = nullptr) : QObject(parent) {}
    void takeQueued();
    void expire(quint64 serial);

    struct Shown {
        quint64 serial = 0;
        Toast toast;
    };
    QList<Shown> m_shown;
    quint64 m_nextSerial = 1;
    int m_hosts = 0;
    QueueSource m_source;
    std::shared_ptr<ToastService> m_service;
    QMetaObject::Connection m_connection;
};

} // namespace tamsel
