#include "features/announcements/data/repo/admin_notifications_repo.h"

namespace tamsel {

QCoro::Task<NetworkResult<AdminNotificationsResponse>>
AdminNotificationsRepo::getAdminNotifications(int page, AnnouncementList list)
{
    const std::optional<int> scheduled = list == AnnouncementList::scheduled ? std::optional<int>(1) : std::nullopt;
    const std::optional<int> sent = list == AnnouncementList::sent ? std::optional<int>(1) : std::nullopt;
    return guardCall(m_service, &AdminNotificationsService::getNotifications, page, scheduled, sent);
}

QCoro::Task<NetworkResult<SingleNotificationResponse>> AdminNotificationsRepo::getSingleNotification(int id)
{
    return guardCall(m_service, &AdminNotificationsService::getSingleNotification, id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> AdminNotificationsRepo::createNotification(CreateNotificationModel model)
{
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
