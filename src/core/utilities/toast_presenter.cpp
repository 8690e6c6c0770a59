/*
 * Moves toasts from the service's queue into a short visible list while at least one host is
 * attached. The first attach fetches the queue and connects to it, later ones only raise the
 * count, and the last detach undoes both. takeQueued drains the queue, starts a timer for each
 * toast and trims the list; expire removes a toast when its timer fires.
 */
#include "core/utilities/toast_presenter.h"


#include <algorithm>

#include <QJSEngine>
#include <QLoggingCategory>
#include <QTimer>

namespace tamsel {

namespace {
Q_LOGGING_CATEGORY(lcToast, "tamsel.toast", QtInfoMsg)
} // namespace

ToastPresenter *ToastPresenter::instance()
{
    static ToastPresenter *presenter = new ToastPresenter();
    return presenter;
}

ToastPresenter *ToastPresenter::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

QVariantList ToastPresenter::shown() const
{
    QVariantList list;
    for (const Shown &s : m_shown)
        list << QVariantMap{{QStringLiteral("message"), s.toast.message},
                            {QStringLiteral("state"), int(s.toast.state)},
                            {QStringLiteral("color"), s.toast.background()}};
    return list;
}

void ToastPresenter::attach()
{
    ++m_hosts;
    if (m_hosts == 1) {
        // The registrations may have been made again since the last host: take their queue.
        m_service = m_source ? m_source() : nullptr;
        if (!m_service) {
            qCWarning(lcToast) << "no toast queue to show";
            emit attachedChanged();
            return;
        }
        m_connection = connect(m_service.get(), &ToastService::toastQueued, this, &ToastPresenter::takeQueued);
        emit attachedChanged();
    }
    // Toasts queued before the connection was made signalled to no one here, so they are fetched
    // now.
    takeQueued();
}

void ToastPresenter::detach()
{
    // An unmatched detach must not push the count below zero, or the next attach would not be seen
    // as the first.
    if (m_hosts == 0)
        return;
    if (--m_hosts > 0)
        return;
    disconnect(m_connection);
    m_service.reset();
    // Toasts still listed are discarded; they do not go back to the queue.
    m_shown.clear();
    emit shownChanged();
    emit attachedChanged();
}

void ToastPresenter::takeQueued()
{
    if (!m_service)
        return;
    bool changed = false;
    while (std::optional<Toast> toast = m_service->takeNext()) {
        // Positions shift as older toasts leave, so the timer identifies its toast by a serial
        // that is not reused.
        const quint64 serial = m_nextSerial++;
        qCDebug(lcToast).noquote() << "shown:" << toast->message;
        m_shown.append(Shown{serial, *toast});
        QTimer::singleShot(kShowMs, this, [this, serial] { expire(serial); });
        changed = true;
    }
    // With three listed and two arriving, the list grows to five and the two oldest go, before
    // their time is up.
    while (m_shown.size() > kMaxShown) {
        m_shown.removeFirst();
        changed = true;
    }
    if (changed)
        emit shownChanged();
}

void ToastPresenter::expire(quint64 serial)
{
    const auto it = std::find_if(m_shown.begin(), m_shown.end(), [serial](const Shown &s) { return s.serial == serial; });
    // The toast may already be gone, trimmed by the limit or cleared by detach, while its timer
    // kept running.
    if (it == m_shown.end())
        return;
    m_shown.erase(it);
    emit shownChanged();
}

} // namespace tamsel
