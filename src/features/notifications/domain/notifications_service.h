#pragma once

#include "core/network/http_client.h"
#include "features/notifications/data/models/notifications_response.h"

#include <QCoroTask>
#include <memory>

namespace tamsel {

// REST client of the notifications inbox (older API base).
class NotificationsService {
public:
    virtual ~NotificationsService() = default;
    // GET /user/notifications?page=&per_page=
    virtual QCoro::Task<NotificationsResponse> getNotifications(int page, int perPage) = 0;
    // GET /user/notifications/<id>: marks it read; the answer is not looked at.
    virtual QCoro::Task<bool> readNotification(QString id) = 0;

    static std::shared_ptr<NotificationsService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
