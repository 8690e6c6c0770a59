#include "features/notifications/data/models/notifications_response.h"

#include <QJsonArray>

namespace tamsel {

NotificationsData NotificationsData::fromJson(const QJsonObject &json)
{
    NotificationsData d;
    const QJsonValue paginate = json.value(QLatin1String("paginate"));
    if (paginate.isObject())
        d.paginate = PaginateModel::fromJson(paginate.toObject());
    const QJsonValue items = json.value(QLatin1String("items"));
    if (items.isArray()) {
        QList<NotificationModel> list;
        for (const QJsonValue &item : items.toArray())
            list << NotificationModel::fromJson(item.toObject());
        d.items = std::move(list);
    }
    return d;
}

NotificationsResponse NotificationsResponse::fromJson(const QJsonObject &json)
{
    NotificationsResponse r;
    r.success = json.value(QLatin1String("success")).toBool(false);
    r.message = json.value(QLatin1String("message")).toString();
    const QJsonValue data = json.value(QLatin1String("data"));
    if (data.isObject())
        r.data = NotificationsData::fromJson(data.toObject());
    return r;
}

} // namespace tamsel
