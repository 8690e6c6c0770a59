#include "features/notifications/data/repo/notifications_repository.h"

namespace tamsel {

QCoro::Task<NetworkResult<NotificationsResponse>> NotificationsRepository::getNotifications(int page)
{
    return guardNetworkCall(m_service->getNotifications(page, kPerPage));
}

QCoro::Task<NetworkResult<bool>> NotificationsRepository::readNotification(const QString &id)
{
    return guardNetworkCall(m_service->readNotification(id));
}

} // namespace tamsel
