#pragma once

#include "core/network/network_result.h"
#include "features/announcements/domain/admin_notifications_service.h"

#include <memory>

namespace tamsel {

// The three lists an administrator pages through.
enum class AnnouncementList { all, sent, scheduled };

class AdminNotificationsRepo {
public:
    explicit AdminNotificationsRepo(std::shared_ptr<AdminNotificationsService> service)
        : m_service(std::move(service))
    {
    }
    virtual ~AdminNotificationsRepo() = default;

    // All: only `page`; sent: sent_announcements=1; scheduled: scheduled=1.
    QCoro::Task<NetworkResult<AdminNotificationsResponse>> getAdminNotifications(int page, AnnouncementList list);
    QCoro::Task<NetworkResult<SingleNotificationResponse>> getSingleNotification(int id);
    QCoro::Task<NetworkResult<GeneralResponseModel>> createNotification(CreateNotificationModel model);
    QCoro::Task<NetworkResult<GeneralResponseModel>> updateNotification(CreateNotificationModel model, int id);
    QCoro::Task<NetworkResult<GeneralResponseModel>> sendNotification(int id);

private:
    std::shared_ptr<AdminNotificationsService> m_service;
};

} // namespace tamsel
