/*
 * Passes each inbox call to the service through guardCall, so the caller gets a NetworkResult to
 * test with isFailure() before it reads the data.
 */
#include "features/notifications/data/repo/notifications_repository.h"

namespace tamsel {

QCoro::Task<NetworkResult<NotificationsResponse>> NotificationsRepository::getNotifications(int page)
{
    return guardCall(m_service, &NotificationsService::getNotifications, page, kPerPage);
}

QCoro::Task<NetworkResult<bool>> NotificationsRepository::readNotification(const QString &id)
{
    return guardCall(m_service, &NotificationsService::readNotification, id);
}

} // namespace tamsel
