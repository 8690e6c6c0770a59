#pragma once

#include "core/network/http_client.h"
#include "core/network/models/general_response_model.h"
#include "features/announcements/data/models/announcement_models.h"

#include <QCoroTask>
#include <memory>
#include <optional>

namespace tamsel {

// REST client of the administrators' announcements (main API base).
class AdminNotificationsService {
public:
    virtual ~AdminNotificationsService() = default;
    // GET /announcement?page=&sent_announcements=&scheduled= (an absent value is left out)
    virtual QCoro::Task<AdminNotificationsResponse> getNotifications(int page, std::optional<int> scheduled,
                                                                     std::optional<int> sent) = 0;
    // GET /announcement/<id>
    virtual QCoro::Task<SingleNotificationResponse> getSingleNotification(int id) = 0;
    // POST /announcement
    virtual QCoro::Task<GeneralResponseModel> createNotification(CreateNotificationModel model) = 0;
    // POST /announcement/<id>
    virtual QCoro::Task<GeneralResponseModel> updateNotification(CreateNotificationModel model, int id) = 0;
    // POST /announcement/send/<id>
    virtual QCoro::Task<GeneralResponseModel> sendNotification(int id) = 0;

    static std::shared_ptr<AdminNotificationsService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
