/*
 * Passes calls on to the service through guardCall, which turns a task for a plain reply into a
 * task for a NetworkResult, the form in which callers such as the cubits receive success or
 * failure.
 */
#include "features/announcements/data/repo/admin_notifications_repo.h"

namespace tamsel {

QCoro::Task<NetworkResult<AdminNotificationsResponse>>
AdminNotificationsRepo::getAdminNotifications(int page, ListFilter filter)
{
    // Bound by position, so the names must follow the member order of ListFilter. Both members
    // have the same type, and a swap would compile and ask for the wrong list.
    const auto [scheduled, sent] = filter;
    return guardCall(m_service, &AdminNotificationsService::getNotifications, page, scheduled, sent);
}

QCoro::Task<NetworkResult<SingleNotificationResponse>> AdminNotificationsRepo::getSingleNotification(int id)
{
    return guardCall(m_service, &AdminNotificationsService::getSingleNotification, id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> AdminNotificationsRepo::createNotification(CreateNotificationModel model)
{
    // The by-value model is moved on, which spares a second copy of its texts and lists.
    return guardCall(m_service, &AdminNotificationsService::createNotification, std::move(model));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> AdminNotificationsRepo::updateNotification(CreateNotificationModel model,
                                                                                                 int id)
{
    return guardCall(m_service, &AdminNotificationsService::updateNotification, std::move(model), id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> AdminNotificationsRepo::sendNotification(int id)
{
    return guardCall(m_service, &AdminNotificationsService::sendNotification, id);
}

} // namespace tamsel
