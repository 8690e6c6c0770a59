#pragma once

#include "core/enum/toast_states.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// One short message waiting to be shown.
struct Toast {
    QString message;
    ToastStates state = ToastStates::info;

    QColor background() const { return toastColor(state); }
    bool operator==(const Toast &) const = default;
};

// The queue of toasts. Whatever tells the person something (a holder, a page state, a view's
// object) adds toasts through the queue it was handed by its module file (the registry's). The
// root view takes them one by one and shows each for a short time.
class ToastService : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY queueChanged)

public:
    explicit ToastService(QObject *parent = nullptr) : QObject(parent) {}

    void show(const QString &message, ToastStates state);

    int pendingCount() const { return int(m_queue.size()); }
    const QList<Toast> &pending() const { return m_queue; }
    // The oldest toast, removed from the queue; nothing when the queue is empty.
    std::optional<Toast> takeNext();
    // For the view: {message, color, state} of the oldest toast, or an empty map.
    Q_INVOKABLE QVariantMap takeNextToast();

signals:
    void toastQueued();
    void queueChanged();

private:
    QList<Toast> m_queue;
};

} // namespace tamsel
