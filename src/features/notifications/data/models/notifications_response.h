#pragma once

#include "core/network/models/paginate_model.h"
#include "features/notifications/data/models/notification_model.h"

#include <QJsonObject>
#include <QList>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

struct NotificationsData {
    std::optional<PaginateModel> paginate;
    std::optional<QList<NotificationModel>> items;

    static NotificationsData fromJson(const QJsonObject &json);
    static NotificationsData fromJson(const json::ByteObject &json);
    bool operator==(const NotificationsData &) const = default;
};

// One page of the inbox.
struct NotificationsResponse {
    bool success = false;
    QString message;
    std::optional<NotificationsData> data;

    static NotificationsResponse fromJson(const QJsonObject &json);
    static NotificationsResponse fromJson(const json::ByteObject &json);
    bool operator==(const NotificationsResponse &) const = default;
};

} // namespace tamsel
