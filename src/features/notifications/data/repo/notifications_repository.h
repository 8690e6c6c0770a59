/*
 * Stands between the cubit and the REST service: it shares ownership of the service and fixes the
 * page size, so callers name only the page.
 */
#pragma once

#include "core/network/network_result.h"
#include "features/notifications/domain/notifications_service.h"

#include <memory>

namespace tamsel {

class NotificationsRepository {
public:
    // NotificationsCubit::kPageSize holds the same ten as a separate constant; a change here does
    // not reach it.
    static constexpr int kPerPage = 10;

    explicit NotificationsRepository(std::shared_ptr<NotificationsService> service) : m_service(std::move(service)) {}
    virtual ~NotificationsRepository() = default;

    QCoro::Task<NetworkResult<NotificationsResponse>> getNotifications(int page);
    QCoro::Task<NetworkResult<bool>> readNotification(const QString &id);

private:
    std::shared_ptr<NotificationsService> m_service;
};

} // namespace tamsel
