#pragma once

#include "core/network/network_result.h"
#include "features/announcements/domain/admin_notifications_service.h"

#include <memory>
#include <optional>

namespace tamsel {

// The three lists an administrator pages through.
enum class AnnouncementList { all, sent, scheduled };

class AdminNotificationsRepo {
public:
    // The list's query values: `scheduled` and `sent_announcements`, each left out when none.
    struct ListFilter {
        std::optional<int> scheduled;
        std::optional<int> sent;
    };

    explicit AdminNotificationsRepo(std::shared_ptr<AdminNotificationsService> service)
        : m_service(std::move(service))
    {
    }
    virtual ~AdminNotificationsRepo() = default;

    // All: only `page`; sent: {.sent = 1}; scheduled: {.scheduled = 1}.
    QCoro::Task<NetworkResult<AdminNotificationsResponse>> getAdminNotifications(int page, ListFilter filter = {});
    QCoro::Task<NetworkResult<SingleNotificationResponse>> getSingleNotification(int id);
    QCoro::Task<NetworkResult<GeneralResponseModel>> createNotification(CreateNotificationModel model);
    QCoro::Task<NetworkResult<GeneralResponseModel>> updateNotification(CreateNotificationModel model, int id);
    QCoro::Task<NetworkResult<GeneralResponseModel>> sendNotification(int id);

private:
    std::shared_ptr<AdminNotificationsService> m_service;
};

} // namespace tamsel
