/*
 * Listens to the session links for the course of a follow-up and keeps the waiting flag in step
 * with it. Loading raises the flag; a failure, a victory or a slip lowers it before doing its own
 * work.
 */
#include "features/home/presentation/home_counter_controller.h"

#include "core/controllers/home_session_links.h"
#include "core/utilities/toast_service.h"

namespace tamsel {

// The links must not be null, since onVictory() and onSlip() use them unchecked; the toast service
// may be.
HomeCounterController::HomeCounterController(std::shared_ptr<HomeSessionLinks> links, std::shared_ptr<ToastService> toasts,
                                             QObject *parent)
    : QObject(parent)
    , m_links(std::move(links))
    , m_toasts(std::move(toasts))
{
    connect(m_links.get(), &HomeSessionLinks::followupLoading, this, &HomeCounterController::onFollowupLoading);
    connect(m_links.get(), &HomeSessionLinks::followupFailed, this, &HomeCounterController::onFollowupFailed);
    connect(m_links.get(), &HomeSessionLinks::victoryAdded, this, &HomeCounterController::onVictory);
    connect(m_links.get(), &HomeSessionLinks::slipAdded, this, &HomeCounterController::onSlip);
}

void HomeCounterController::setWaiting(bool on)
{
    // Repeated reports of the same value send no signal.
    if (m_waiting == on)
        return;
    m_waiting = on;
    emit waitingChanged();
}

void HomeCounterController::onFollowupLoading()
{
    // Stays up until one of the other three slots runs.
    setWaiting(true);
}

void HomeCounterController::onFollowupFailed(const QString &message)
{
    setWaiting(false);
    // Without a toast service the wait still ends and the message is dropped.
    if (m_toasts)
        m_toasts->show(message, ToastStates::error);
}

void HomeCounterController::onVictory()
{
    setWaiting(false);
    m_links->increaseTrackingPoints();
    m_links->refreshChampions();
}

void HomeCounterController::onSlip()
{
    setWaiting(false);
    m_links->decreaseTrackingPoints();
    m_links->refreshChampions();
}

} // namespace tamsel
