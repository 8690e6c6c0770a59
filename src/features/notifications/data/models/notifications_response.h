#pragma once

#include "core/network/models/paginate_model.h"
#include "features/notifications/data/models/notification_model.h"

#include <QJsonObject>
#include <QList>

#include <optional>

namespace tamsel {

struct NotificationsData {
    std::optional<PaginateModel> paginate;
    std::optional<QList<NotificationModel>> items;

    static NotificationsData fromJson(const QJsonObject &json);
    bool operator==(const NotificationsData &) const = default;
};

// One page of the inbox.
struct NotificationsResponse {
    bool success = false;
    QString message;
    std::optional<NotificationsData> data;

    static NotificationsResponse fromJson(const QJsonObject &json);
    bool operator==(const NotificationsResponse &) const = default;
};

} // namespace tamsel
